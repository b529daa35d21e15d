// The thread contract of kv_ib.h: two backup lists scanned, queried and
// released on two threads at once. The ThreadSanitizer build sees any state
// the two share without a lock; the other builds see a corrupted tracker.
#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ib/ib_info.h"
#include "kit/backup_kit.h"
#include "kit/every_kind.h"
#include "kv_track.h"
#include "util/utils.h"

namespace {

constexpr int kRounds = 5;
constexpr int kBackups = 2;
constexpr KindCode kKinds = KindPhotoStream + 1;

// Items of each kind code in each backup of one list.
using ListCounts = std::vector<std::array<int, kKinds>>;

// Holds every thread until all have arrived, so that their work overlaps.
class StartLine {
 public:
  explicit StartLine(int threads) : waiting_(threads) {}
  void ArriveAndWait() {
    std::unique_lock<std::mutex> hold(lock_);
    if (--waiting_ == 0) {
      go_.notify_all();
    } else {
      go_.wait(hold, [this] { return waiting_ == 0; });
    }
  }

 private:
  std::mutex lock_;
  std::condition_variable go_;
  int waiting_;
};

// -1 for NULL, else the number of items of the array.
int Count(BackupEntry* entry, KindCode code) {
  kvib::PlistPtr result(kvib::QueryKind(entry, code));
  return result ? static_cast<int>(plist_array_get_size(result.get())) : -1;
}

// One thread's work: its own list, every kind of every backup, the release.
std::vector<ListCounts> ReadLists(StartLine& start) {
  std::vector<ListCounts> rounds;
  start.ArriveAndWait();
  for (int round = 0; round < kRounds; ++round) {
    BackupEntry* list = kvib::ScanBackups();
    ListCounts counts;
    for (BackupEntry* entry = list; entry != nullptr; entry = entry->next) {
      std::array<int, kKinds> kinds{};
      for (KindCode code = 0; code < kKinds; ++code) kinds[code] = Count(entry, code);
      counts.push_back(kinds);
    }
    kvib::FreeBackups(list);
    rounds.push_back(counts);
  }
  return rounds;
}

TEST(Threads, TwoListsAreReadOnTwoThreadsAtOnce) {
  kit::BackupRoot root;
  kit::AddEveryKind(root.AddBackup("first"));
  kit::AddEveryKind(root.AddBackup("second"));
  const long before = KvLeakCount();

  StartLine start(2);
  std::vector<ListCounts> other;
  std::thread worker([&] { other = ReadLists(start); });
  const std::vector<ListCounts> own = ReadLists(start);
  worker.join();

  using C = kit::EveryKindCounts;
  const std::array<int, kKinds> every = {C::kCalls,       C::kContacts,      C::kChats,     C::kNotes,
                                         C::kSafariItems, C::kCalendarItems, C::kReminders, C::kVoiceMemos,
                                         C::kCameraRoll,  C::kPhotoStream};
  const ListCounts expected(kBackups, every);
  EXPECT_EQ(own, std::vector<ListCounts>(kRounds, expected));
  EXPECT_EQ(other, std::vector<ListCounts>(kRounds, expected));
  // Every registration of both threads was matched by its deletion.
  EXPECT_EQ(KvLeakCount(), before);
}

}  // namespace
