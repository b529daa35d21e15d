// Reading the voice memos of a backup and matching each to its audio file.
#include "kind/recording/recording.h"

#include <cstring>
#include <utility>

#include "kind/load_once.h"
#include "kind/path_match.h"

namespace kvib {
namespace {

// Every record may hold a memo's file, and a record goes to every memo of its name.
const MatchRule kMemoRule{{}, RecordShare::EveryMatch};

// The text after the last "/" of a device path; empty without a "/" or when
// nothing follows it.
std::string MemoName(const char* devicePath) {
  const char* slash = devicePath != nullptr ? strrchr(devicePath, '/') : nullptr;
  return slash != nullptr ? std::string(slash + 1) : std::string();
}

}  // namespace

void RecordingRowCallback(std::vector<VoiceMemoPtr>& memos, const Row& row) {
  VoiceMemoPtr memo = NewItem<VoiceMemos>();
  memo->date = row.AppleTime(0);
  memo->duration = FormatDuration(row.Integer(1).value_or(0));
  memo->name = MemoName(row.Text(2));
  memos.push_back(std::move(memo));
}

plist_t Recording::GetData(Mbdb* mbdb, int /*flag*/) {
  return LoadOnce(
      memos_, mbdb, kDatabasePath,
      [this, mbdb](const std::string& path) {
        manifest_ = mbdb;
        LoadMemos(path);
        MatchMemos();
      },
      [this] { return BuildPlist(); });
}

void Recording::LoadMemos(const std::string& path) {
  SqliteDb db = OpenReadOnly(path);
  if (!db) return;
  RunQuery(db.get(), kMemoQuery, [this](const Row& row) { RecordingRowCallback(memos_, row); });
}

void Recording::MatchMemos() { MatchItemFiles(manifest_, memos_, &VoiceMemos::name, kMemoRule); }

plist_t Recording::BuildPlist() const {
  if (memos_.empty()) return nullptr;
  PlistPtr array(plist_new_array());
  for (const VoiceMemoPtr& entry : memos_) {
    const VoiceMemos* memo = KvCheck(entry.get());
    plist_t dict = plist_new_dict();
    DictSetString(dict, "date", memo->date);
    DictSetString(dict, "duration", memo->duration);
    DictSetString(dict, "name", memo->name);
    DictSetString(dict, "path", memo->path);
    plist_dict_set_item(dict, "size", plist_new_uint(memo->size));
    plist_array_append_item(array.get(), dict);
  }
  return array.release();
}

}  // namespace kvib
