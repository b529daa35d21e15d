// placeholder
#include "ib/ib_info.h"
namespace kvib {
BackupEntry* ScanBackups() { return nullptr; }
void FreeBackups(BackupEntry*) {}
plist_t QueryKind(BackupEntry*, KindCode) { return nullptr; }
}
