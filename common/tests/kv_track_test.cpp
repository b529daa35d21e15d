// The leak tracker behind kvNEW and the tracked kvDELETE.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "kv_base.h"
#define KV_TRACKED_DELETE
#include "kv_track.h"

namespace {

struct Item : KvBase {};

std::string Description(const char* file, int line, const void* object) {
  char text[128];
  snprintf(text, sizeof text, "%s:%d:kvNEW:1:%" PRIxPTR, file, line,
           reinterpret_cast<uintptr_t>(object));
  return text;
}

class Tracker : public testing::Test {
 protected:
  void SetUp() override { KvResetTracker(); }
  void TearDown() override { KvResetTracker(); }
};

TEST_F(Tracker, NewThenTrackedDeleteRestoresTheCount) {
  Item* item = kvNEW("src/kind/call/call_history", 42, new Item);
  // Volatile: after the delete it is only an address to look up, never read.
  const void* volatile address = item;
  EXPECT_EQ(KvLeakCount(), 1);
  ASSERT_NE(KvTrackedDescription(address), nullptr);
  EXPECT_EQ(KvTrackedDescription(address), Description("src/kind/call/call_history", 42, address));

  kvDELETE("src/kind/call/call_history", 50, item);
  EXPECT_EQ(item, nullptr);
  EXPECT_EQ(KvLeakCount(), 0);
  EXPECT_EQ(KvTrackedDescription(address), nullptr);

  kvDELETE("src/kind/call/call_history", 51, item);  // NULL: the tracker is not asked
  EXPECT_EQ(KvLeakCount(), 0);
}

TEST_F(Tracker, UnregisteringAnUnknownObjectReturnsZero) {
  Item known;
  Item unknown;
  EXPECT_EQ(KvTrackObject("f", 1, "kvNEW", 1, &known), 1);
  EXPECT_EQ(KvTrackObject("f", 2, "kvDELETE", 0, &unknown), 0);
  EXPECT_EQ(KvLeakCount(), 1);
  EXPECT_EQ(KvTrackObject("f", 3, "kvDELETE", 0, &known), 0);  // the count after the change
  EXPECT_EQ(KvTrackObject("f", 4, "kvDELETE", 0, &known), 0);  // twice: still not an error
  EXPECT_EQ(KvLeakCount(), 0);
}

TEST_F(Tracker, RegisteringTwiceKeepsOnlyTheSecondDescription) {
  Item item;
  KvTrackObject("first", 1, "kvNEW", 1, &item);
  EXPECT_EQ(KvTrackObject("second", 2, "kvNEW", 1, &item), 2);
  EXPECT_EQ(KvTrackedDescription(&item), Description("second", 2, &item));
}

TEST_F(Tracker, DumpListsLiveDescriptionsByAddress) {
  Item items[3];
  kvNEW("upper", 2, &items[2]);
  kvNEW("lower", 1, &items[0]);
  kvNEW("gone", 3, &items[1]);
  KvTrackObject("gone", 4, "kvDELETE", 0, &items[1]);

  testing::internal::CaptureStdout();
  KvDumpLeaks();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "leak obj num 2\n" + Description("lower", 1, &items[0]) + "\n" +
                         Description("upper", 2, &items[2]) + "\n");
}

}  // namespace
