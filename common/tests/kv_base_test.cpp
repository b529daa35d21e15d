// The live-object check and the untracked delete-and-null wrappers.
#include <gtest/gtest.h>

#include <new>

#include "kv_base.h"
#include "kv_track.h"

namespace {

struct Item : KvBase {
  int value = 7;
};

class KvCheckDeath : public testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST(KvCheck, ReturnsALiveObjectUnchanged) {
  Item item;
  EXPECT_EQ(KvCheck(&item), &item);
  Item copy = item;  // a copy carries its own address, not the original's
  EXPECT_EQ(KvCheck(&copy), &copy);
}

TEST_F(KvCheckDeath, StopsOnAnObjectDestroyedInPlace) {
  // The object lives in a buffer the test owns, so the check reads no freed
  // memory; it is checked alive first, so that only its destruction can make
  // the second check stop. The destructor's store must reach memory even
  // though the object's lifetime ends with it (the build keeps such stores).
  alignas(Item) unsigned char storage[sizeof(Item)];
  Item* item = new (storage) Item;
  ASSERT_EQ(KvCheck(item), item);
  item->~Item();
  // Read back through a volatile so the compiler does not reason about the
  // dead object's fields; the check must look at what memory really holds.
  Item* volatile stale = item;
  EXPECT_DEATH(KvCheck(static_cast<Item*>(stale)), "");
}

TEST_F(KvCheckDeath, StopsOnNull) {
  Item* none = nullptr;
  EXPECT_DEATH(KvCheck(none), "");
}

TEST(KvDelete, NullsThePointerAndIgnoresASecondCall) {
  Item* item = new Item;
  kvDELETE(__FILE__, __LINE__, item);
  EXPECT_EQ(item, nullptr);
  kvDELETE(__FILE__, __LINE__, item);
  EXPECT_EQ(item, nullptr);

  Item* items = new Item[3];
  kvDELETE_ARRAY(__FILE__, __LINE__, items);
  EXPECT_EQ(items, nullptr);
  kvDELETE_ARRAY(__FILE__, __LINE__, items);
  EXPECT_EQ(items, nullptr);
}

}  // namespace
