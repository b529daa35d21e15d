// The kit's SQLite fixtures and tree digests.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "kit/backup_kit.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  return names;
}

TEST(KitSqlite, JournalModeLandsInTheHeaderAndNothingIsLeftBeside) {
  // Header bytes 18 and 19 are the write and read versions: 1 rollback, 2 WAL.
  for (auto [journal, version] : {std::pair{kit::Journal::Rollback, 1}, std::pair{kit::Journal::Wal, 2}}) {
    SCOPED_TRACE(version);
    kit::TempDir dir("kit sqlite");
    const std::string path = dir.path() + "/x %#?.db";
    kit::WriteSqlite(path, "CREATE TABLE t(a); INSERT INTO t VALUES (1), (2);", journal);
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"x %#?.db"});
    const std::string bytes = kit::ReadFile(path);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(bytes.substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(bytes[18], version);
    EXPECT_EQ(bytes[19], version);
  }
}

TEST(KitSqlite, BrokenSqlThrowsWithSqlitesMessage) {
  kit::TempDir dir("kit sqlite");
  try {
    kit::WriteSqlite(dir.path() + "/x.db", "CREATE TABLE t(a); INSERT INTO nowhere VALUES (1);");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no such table: nowhere"), std::string::npos) << e.what();
  }
}

TEST(KitTreeDigest, StaysForReadsAndChangesForEveryWrite) {
  struct Change {
    const char* name;
    std::function<void(const std::string&)> apply;
  };
  const std::vector<Change> changes = {
      {"a -wal file beside", [](const std::string& d) { kit::WriteFile(d + "/db-wal", ""); }},
      {"a new empty folder", [](const std::string& d) { fs::create_directory(d + "/sub/new"); }},
      {"removed", [](const std::string& d) { fs::remove(d + "/sub/f"); }},
      {"same size, other bytes", [](const std::string& d) { kit::WriteFile(d + "/sub/f", "hellO"); }},
      {"touched", [](const std::string& d) {
         fs::last_write_time(d + "/db", fs::last_write_time(d + "/db") + std::chrono::nanoseconds(1));
       }},
      {"mode changed", [](const std::string& d) { fs::permissions(d + "/db", fs::perms::owner_exec, fs::perm_options::add); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    kit::TempDir dir("kit digest");
    kit::WriteFile(dir.path() + "/db", "database");
    kit::WriteFile(dir.path() + "/sub/f", "hello");
    const std::string before = kit::TreeDigest(dir.path());
    kit::ReadFile(dir.path() + "/db");
    ASSERT_EQ(kit::TreeDigest(dir.path()), before);
    change.apply(dir.path());
    EXPECT_NE(kit::TreeDigest(dir.path()), before);
  }
}

}  // namespace
