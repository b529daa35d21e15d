// Reader of the voice memos: the memo list of Recordings.db, each memo with
// the backed-up audio file found for it in the manifest.
#pragma once

#include <plist/plist.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kind/item_ptr.h"
#include "kind/kind.h"

namespace kvib {

// One memo.
class VoiceMemos : public KvBase {
 public:
  static constexpr ItemSite kSite{"src/kind/recording/recording", 102, 36, Tracking::kTracked};

  std::string date;      // the recording time, formatted
  std::string duration;  // the length, formatted
  std::string name;      // the file name: the part of ZPATH after its last "/"
  std::string path;      // full path of the matched backed-up file; empty while unmatched
  uint64_t size = 0;     // size of that file; 0 while unmatched
};

using VoiceMemoPtr = ItemPtr<VoiceMemos>;

class Recording : public Kind {
 public:
  Recording() = default;
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // Every memo, matched or not; NULL when no memo is known. The memos are
  // read and matched once; later calls build a new array from them. The flag
  // is not used.
  plist_t GetData(Mbdb* mbdb, int flag) override;

  static constexpr const char* kDatabasePath = "Media/Recordings/Recordings.db";
  static constexpr const char* kMemoQuery = "select ZDATE,ZDURATION,ZPATH from ZRECORDING";

 private:
  void LoadMemos(const std::string& path);
  void MatchMemos();
  plist_t BuildPlist() const;

  std::vector<VoiceMemoPtr> memos_;
  Mbdb* manifest_ = nullptr;
};

// Turns one row of kMemoQuery into a memo appended to `memos`.
void RecordingRowCallback(std::vector<VoiceMemoPtr>& memos, const Row& row);

}  // namespace kvib
