// The library's only exported functions: the service record and its release.
#include <cstdlib>

#include "ib/ib_info.h"

extern "C" {

DataRecoveryService* CreateDataRecoveryService(void) {
  auto* service = static_cast<DataRecoveryService*>(malloc(sizeof(DataRecoveryService)));
  if (service == nullptr) return nullptr;
  service->ScanBackups = kvib::ScanBackups;
  service->FreeBackups = kvib::FreeBackups;
  service->QueryKind = kvib::QueryKind;
  return service;
}

void FreeiDeviceBackupService(DataRecoveryService* service) { free(service); }

}  // extern "C"
