// The kit's temporary folders, environment and time-zone scopes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "kit/backup_kit.h"

namespace {

namespace fs = std::filesystem;

int LocalHourOfEpoch() {
  time_t epoch = 0;
  struct tm local {};
  localtime_r(&epoch, &local);
  return local.tm_hour;
}

TEST(KitScoped, TempDirHoldsTheHintBelowTmpdirAndIsRemovedWithItsContents) {
  kit::TempDir base("kit base");
  kit::ScopedEnv tmpdir("TMPDIR", base.path().c_str());
  std::string path;
  {
    kit::TempDir dir("odd %#? name");
    path = dir.path();
    EXPECT_EQ(path.rfind(base.path() + "/odd %#? name-", 0), 0u) << path;
    EXPECT_TRUE(fs::is_directory(path));
    kit::WriteFile(path + "/a/b/c.txt", "x");
  }
  EXPECT_FALSE(fs::exists(path));
}

TEST(KitScoped, EnvIsSetOrUnsetAndRestored) {
  ASSERT_EQ(std::getenv("KV_KIT_PROBE"), nullptr);
  {
    kit::ScopedEnv outer("KV_KIT_PROBE", "a");
    {
      kit::ScopedEnv inner("KV_KIT_PROBE", nullptr);
      EXPECT_EQ(std::getenv("KV_KIT_PROBE"), nullptr);
    }
    EXPECT_STREQ(std::getenv("KV_KIT_PROBE"), "a");
  }
  EXPECT_EQ(std::getenv("KV_KIT_PROBE"), nullptr);
}

TEST(KitScoped, TimeZoneTakesEffectAndTheOldZoneComesBack) {
  kit::ScopedTimeZone utc("UTC0");
  {
    kit::ScopedTimeZone tokyo("JST-9");
    EXPECT_EQ(LocalHourOfEpoch(), 9);
  }
  // Only a tzset() after TZ was restored brings the old zone back.
  EXPECT_EQ(LocalHourOfEpoch(), 0);
  EXPECT_STREQ(std::getenv("TZ"), "UTC0");
}

TEST(KitScoped, TimeZoneRefusesZoneFileNames) {
  kit::ScopedTimeZone utc("UTC0");
  for (const char* zone : {"Asia/Tokyo", ":UTC", ":/etc/localtime"}) {
    EXPECT_THROW(kit::ScopedTimeZone{zone}, std::invalid_argument) << zone;
    EXPECT_STREQ(std::getenv("TZ"), "UTC0") << zone;
  }
}

}  // namespace
