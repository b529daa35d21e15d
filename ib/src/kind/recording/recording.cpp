// Reading the voice memos of a backup and matching each to its audio file.
#define KV_TRACKED_DELETE
#include "kind/recording/recording.h"

#include <cstring>
#include <memory>

#include "kind/path_match.h"
#include "kv_track.h"

namespace kvib {
namespace {

const char kSource[] = "src/kind/recording/recording";
constexpr int kNewLine = 102;
constexpr int kDeleteLine = 36;

// Every record may hold a memo's file, and a record goes to every memo of its name.
const MatchRule kMemoRule{{}, RecordShare::EveryMatch};

// The text after the last "/" of a device path; empty without a "/" or when
// nothing follows it.
std::string MemoName(const char* devicePath) {
  const char* slash = devicePath != nullptr ? strrchr(devicePath, '/') : nullptr;
  return slash != nullptr ? std::string(slash + 1) : std::string();
}

}  // namespace

void VoiceMemoDelete::operator()(VoiceMemos* memo) const { kvDELETE(kSource, kDeleteLine, memo); }

void RecordingRowCallback(std::vector<VoiceMemoPtr>& memos, const Row& row) {
  VoiceMemoPtr memo(new VoiceMemos);
  kvNEW(kSource, kNewLine, memo.get());
  memo->date = row.AppleTime(0);
  memo->duration = FormatDuration(row.Integer(1).value_or(0));
  memo->name = MemoName(row.Text(2));
  memos.push_back(std::move(memo));
}

plist_t Recording::GetData(Mbdb* mbdb, int /*flag*/) {
  try {
    if (memos_.empty()) {
      manifest_ = mbdb;
      LoadMemos(FindSourceFile(mbdb, kDatabasePath));
      MatchMemos();
    }
    return BuildPlist();
  } catch (...) {
    // Only an allocation can fail here; a half-matched list is dropped so
    // that the next query starts afresh.
    memos_.clear();
    return nullptr;
  }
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
