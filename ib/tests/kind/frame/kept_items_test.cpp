// What the readers that keep their items share: the load-once frame of
// GetData, and the items' creation and deletion at their class's site.
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kind/item_ptr.h"
#include "kind/load_once.h"
#include "kit/backup_kit.h"
#include "kv_base.h"
#include "util/utils.h"
#include "written_manifest.h"

namespace kvib {
namespace {

constexpr char kSourcePath[] = "Library/Test/items.db";

class LoadOnceTest : public ::testing::Test {
 protected:
  kit::TempDir dir_;
  kit::Backup backup_{dir_.path() + "/backup"};

  // A result array of as many items as `items` holds.
  static plist_t Build(const std::vector<int>& items) {
    PlistPtr array(plist_new_array());
    for (int item : items) plist_array_append_item(array.get(), plist_new_uint(static_cast<uint64_t>(item)));
    return array.release();
  }

  static size_t Size(plist_t result) {
    PlistPtr owned(result);
    return owned ? plist_array_get_size(owned.get()) : 0;
  }
};

TEST_F(LoadOnceTest, LoadsWhileEmptyAndOnlyWhenTheSourceIsThere) {
  std::vector<int> items;
  int loads = 0;
  std::string loadedPath;
  auto load = [&](const std::string& path) {
    ++loads;
    loadedPath = path;
    if (loads > 1) items = {1, 2};  // the first read yields nothing
  };
  auto build = [&] { return Build(items); };

  std::unique_ptr<Mbdb> without = LoadWrittenManifest(backup_);
  EXPECT_EQ(Size(LoadOnce(items, without.get(), kSourcePath, load, build)), 0u);
  EXPECT_EQ(loads, 0);

  const std::string file = backup_.AddFile("HomeDomain", kSourcePath, "rows");
  std::unique_ptr<Mbdb> with = LoadWrittenManifest(backup_);
  EXPECT_EQ(Size(LoadOnce(items, with.get(), kSourcePath, load, build)), 0u);
  EXPECT_EQ(loadedPath, file);
  EXPECT_EQ(Size(LoadOnce(items, with.get(), kSourcePath, load, build)), 2u);
  EXPECT_EQ(Size(LoadOnce(items, with.get(), kSourcePath, load, build)), 2u);
  EXPECT_EQ(loads, 2);
}

TEST_F(LoadOnceTest, AFailedLoadDropsWhatItReadAndTheNextCallStartsAfresh) {
  backup_.AddFile("HomeDomain", kSourcePath, "rows");
  std::unique_ptr<Mbdb> mbdb = LoadWrittenManifest(backup_);
  std::vector<int> items;
  bool fail = true;
  auto load = [&](const std::string&) {
    items = {1, 2, 3};
    if (fail) throw std::bad_alloc();
  };
  auto build = [&] { return Build(items); };

  EXPECT_EQ(LoadOnce(items, mbdb.get(), kSourcePath, load, build), nullptr);
  EXPECT_TRUE(items.empty());
  fail = false;
  EXPECT_EQ(Size(LoadOnce(items, mbdb.get(), kSourcePath, load, build)), 3u);
}

TEST_F(LoadOnceTest, AFailedBuildKeepsTheItems) {
  backup_.AddFile("HomeDomain", kSourcePath, "rows");
  std::unique_ptr<Mbdb> mbdb = LoadWrittenManifest(backup_);
  std::vector<int> items;
  int loads = 0;
  auto load = [&](const std::string&) {
    ++loads;
    items = {1};
  };
  auto failingBuild = []() -> plist_t { throw std::bad_alloc(); };

  EXPECT_EQ(LoadOnce(items, mbdb.get(), kSourcePath, load, failingBuild), nullptr);
  EXPECT_EQ(items.size(), 1u);
  EXPECT_EQ(Size(LoadOnce(items, mbdb.get(), kSourcePath, load, [&] { return Build(items); })), 1u);
  EXPECT_EQ(loads, 1);
}

struct TrackedItem : KvBase {
  static constexpr ItemSite kSite{"src/test/tracked", 12, 34, Tracking::kTracked};
};
struct UntrackedItem : KvBase {
  static constexpr ItemSite kSite{"src/test/untracked", 0, 56, Tracking::kUntracked};
};

TEST(ItemPtr, ATrackedItemLivesInTheTrackerUnderItsSiteUntilItsDeletion) {
  const long before = KvLeakCount();
  ItemPtr<TrackedItem> item = NewItem<TrackedItem>();
  // Volatile: after the deletion it is only an address to look up, never read.
  const void* volatile address = item.get();
  EXPECT_EQ(KvLeakCount(), before + 1);
  ASSERT_NE(KvTrackedDescription(address), nullptr);
  EXPECT_EQ(std::string(KvTrackedDescription(address)).rfind("src/test/tracked:12:kvNEW:1:", 0), 0u);
  item.reset();
  EXPECT_EQ(KvLeakCount(), before);
  EXPECT_EQ(KvTrackedDescription(address), nullptr);
}

TEST(ItemPtr, AnUntrackedItemNeverReachesTheTracker) {
  const long before = KvLeakCount();
  ItemPtr<UntrackedItem> item = NewItem<UntrackedItem>();
  EXPECT_EQ(KvLeakCount(), before);
  EXPECT_EQ(KvTrackedDescription(item.get()), nullptr);
  item.reset();
  EXPECT_EQ(KvLeakCount(), before);
}

}  // namespace
}  // namespace kvib
