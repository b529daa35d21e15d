// The frame every kind reader stands on: finding a source through the
// manifest and reading databases without ever writing to the backup, as
// outside input: only regular files, never a link, any path length, only
// ordinary tables, bounded values and bounded work.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "kind/kind.h"
#include "kit/backup_kit.h"

namespace kvib {
namespace {

TEST(SqliteReadOnlyUri, EscapesEveryByteOutsideTheSafeSet) {
  struct Case {
    std::string path;
    std::string uri;
  } cases[] = {
      {"/a/b_c-d.e~f/0Z9", "file:/a/b_c-d.e~f/0Z9?mode=ro&immutable=1"},
      {"/kv data %#?/x", "file:/kv%20data%20%25%23%3F/x?mode=ro&immutable=1"},
      {"/a&b=c", "file:/a%26b%3Dc?mode=ro&immutable=1"},
      {"/\xC3\xA9", "file:/%C3%A9?mode=ro&immutable=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(SqliteReadOnlyUri(c.path), c.uri) << c.path;
}

class KindFrame : public ::testing::Test {
 protected:
  kit::BackupRoot root_{true};  // a path with a blank, %, # and ?
  kit::Backup& backup_ = root_.AddBackup("0123abcd");
  Mbdb mbdb_;

  void Load() {
    backup_.WriteManifest();
    ASSERT_TRUE(mbdb_.Load(backup_.folder().c_str()));
  }

  // Reads every value of the first column of `sql`.
  static std::string Concat(sqlite3* db, const char* sql, bool* ok = nullptr) {
    std::string out;
    const bool ran = RunQuery(db, sql, [&](const Row& row) { out += row.String(0) + ";"; });
    if (ok != nullptr) *ok = ran;
    return out;
  }
};

TEST_F(KindFrame, FindsTheFirstRecordOfAnExactPathWhateverTheDomain) {
  backup_.AddFile("AppDomain-x", "Library/SMS/sms.db.bak", "x");
  backup_.AddFile("AppDomain-x", "Library/SMS/sms.db", "first");
  backup_.AddFile("HomeDomain", "Library/SMS/sms.db", "second");
  Load();

  const Mbdb::MBFileRecord* record = FindRecord(&mbdb_, "Library/SMS/sms.db");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->domain, "AppDomain-x");
  EXPECT_EQ(FindSourceFile(&mbdb_, "Library/SMS/sms.db"),
            backup_.folder() + kit::HashedName("AppDomain-x", "Library/SMS/sms.db"));
  EXPECT_EQ(FindRecord(&mbdb_, "library/sms/sms.db"), nullptr);
  EXPECT_EQ(FindSourceFile(&mbdb_, "Library/SMS"), "");
}

TEST_F(KindFrame, ReadsRollbackAndWalDatabasesWithoutTouchingTheTree) {
  const std::string rollback = backup_.AddDatabase("HomeDomain", "a.db", "create table t(v); insert into t values('r');");
  const std::string wal = backup_.AddDatabase("HomeDomain", "b.db", "create table t(v); insert into t values('w');",
                                              kit::Journal::Wal);
  Load();
  const std::string before = kit::TreeDigest(root_.dataHome());

  for (const auto& [path, value] : {std::pair{rollback, "r;"}, std::pair{wal, "w;"}}) {
    SqliteDb db = OpenReadOnly(path);
    ASSERT_TRUE(db) << path;
    EXPECT_EQ(Concat(db.get(), "select v from t"), value);
  }
  EXPECT_EQ(kit::TreeDigest(root_.dataHome()), before);
}

TEST_F(KindFrame, AMissingFileIsNotCreated) {
  const std::string missing = backup_.folder() + kit::HashedName("HomeDomain", "gone.db");
  const std::string before = kit::TreeDigest(root_.dataHome());
  EXPECT_FALSE(OpenReadOnly(missing));
  EXPECT_FALSE(OpenReadOnly(""));
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(kit::TreeDigest(root_.dataHome()), before);
}

TEST_F(KindFrame, QueriesOnAFileThatIsNotSqliteFail) {
  const std::string path = backup_.AddFile("HomeDomain", "x.db", "this is plain text, not a database at all");
  SqliteDb db = OpenReadOnly(path);  // SQLite only looks at the file when a statement reads it
  ASSERT_TRUE(db);
  bool ok = true;
  EXPECT_EQ(Concat(db.get(), "select v from t", &ok), "");
  EXPECT_FALSE(ok);
}

TEST_F(KindFrame, RowsReadNullsAndMissingColumnsAsAbsent) {
  const std::string path = backup_.AddDatabase("HomeDomain", "n.db", "create table t(a, b); insert into t values(NULL, '12.7');");
  SqliteDb db = OpenReadOnly(path);
  ASSERT_TRUE(db);
  int rows = 0;
  EXPECT_TRUE(RunQuery(db.get(), "select a, b from t", [&](const Row& row) {
    ++rows;
    EXPECT_EQ(row.Text(0), nullptr);
    EXPECT_EQ(row.String(0), "");
    EXPECT_FALSE(row.Integer(0).has_value());
    EXPECT_EQ(row.Integer(1), 12);
    EXPECT_EQ(row.Text(2), nullptr);  // past the row's end
  }));
  EXPECT_EQ(rows, 1);
}

TEST_F(KindFrame, AnExceptionInARowHandlerEndsTheQueryAsFailed) {
  const std::string path = backup_.AddDatabase("HomeDomain", "e.db", "create table t(v); insert into t values(1),(2),(3);");
  SqliteDb db = OpenReadOnly(path);
  ASSERT_TRUE(db);
  int rows = 0;
  EXPECT_FALSE(RunQuery(db.get(), "select v from t", [&](const Row&) {
    if (++rows == 2) throw std::runtime_error("stop");
  }));
  EXPECT_EQ(rows, 2);
}

TEST_F(KindFrame, OpensOnlyARegularFileAndNeverALinkInItsPlace) {
  const std::string db = backup_.AddDatabase("HomeDomain", "a.db", "create table t(v); insert into t values('r');");
  const std::string fifo = backup_.folder() + "fifo";
  const std::string link = backup_.folder() + "link";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(symlink(db.c_str(), link.c_str()), 0);
  EXPECT_FALSE(OpenReadOnly(fifo));  // a blocking open would wait here for ever
  EXPECT_FALSE(OpenReadOnly(link));
  EXPECT_FALSE(OpenReadOnly(backup_.folder()));
  EXPECT_TRUE(OpenReadOnly(db));
}

TEST_F(KindFrame, ReadsTheFileItCheckedWhateverTheLengthOfItsPath) {
  // Far past the 512 bytes that SQLite's own VFS takes in a path.
  std::string folder = backup_.folder();
  while (folder.size() < 700) folder += std::string(100, 'd') + "/";
  const std::string path = folder + "deep.db";
  kit::WriteSqlite(path, "create table t(v); insert into t values('deep');");
  SqliteDb db = OpenReadOnly(path);
  ASSERT_TRUE(db);
  // Another file put in its place once it is open changes nothing.
  kit::WriteSqlite(folder + "other.db", "create table t(v); insert into t values('other');");
  std::filesystem::rename(folder + "other.db", path);
  EXPECT_EQ(Concat(db.get(), "select v from t"), "deep;");
}

TEST_F(KindFrame, QueriesReadOnlyTheStoredColumnsOfOrdinaryTables) {
  const std::string path = backup_.AddDatabase(
      "HomeDomain", "t.db",
      "create table plain(v); insert into plain values('p');"
      "create view looking(v) as select v from plain;"
      "create view endless(v) as with recursive n(i) as (select 1 union all select i + 1 from n) select i from n;"
      "create virtual table searched using fts4(v); insert into searched values('s');"
      "create table computed(a, v as (printf('%.*c', 50000000, 'x')) virtual); insert into computed(a) values(1);"
      "create table stored(a, v as (a || 's') stored); insert into stored(a) values('g');");
  SqliteDb db = OpenReadOnly(path);
  ASSERT_TRUE(db);
  struct Case {
    const char* sql;
    bool ok;
    const char* rows;
  } cases[] = {
      {"select v from plain", true, "p;"},
      {"select v from stored", true, "gs;"},
      {"select v from looking", false, ""},
      {"select v from endless", false, ""},  // without the refusal: rows for ever
      {"select v from searched", false, ""},
      {"select v from computed", false, ""},
      {"select v from missing", false, ""},
      {"select p.v from plain p join looking l on l.v = p.v", false, ""},
  };
  for (const Case& c : cases) {
    bool ok = !c.ok;
    EXPECT_EQ(Concat(db.get(), c.sql, &ok), c.rows) << c.sql;
    EXPECT_EQ(ok, c.ok) << c.sql;
  }
}

TEST_F(KindFrame, AQueryEndsWithinItsStepBudgetAndItsValuesAreBounded) {
  std::string rows;
  for (int i = 0; i < 1000; ++i) rows += (i == 0 ? "(" : ",(") + std::to_string(i) + ")";
  const std::string path =
      backup_.AddDatabase("HomeDomain", "w.db", "create table t(v); insert into t values" + rows + ";");
  SqliteDb db = OpenReadOnly(path);
  ASSERT_TRUE(db);
  EXPECT_GT(QueryStepBudget(DatabaseFileBytes(db.get())), QueryStepBudget(0));

  size_t count = 0;
  const char* linear = "select a.v, b.v from t a join t b on b.rowid = a.rowid";
  EXPECT_TRUE(RunQuery(db.get(), linear, [&](const Row&) { ++count; }));
  EXPECT_EQ(count, 1000u);  // a linear plan fits
  // 10^12 rows without the budget.
  EXPECT_FALSE(RunQuery(db.get(), "select count(*) from t a, t b, t c, t d", [](const Row&) {}));
  bool ok = true;
  EXPECT_EQ(Concat(db.get(), "select length(zeroblob(65 * 1024 * 1024)) from t limit 1", &ok), "");
  EXPECT_FALSE(ok);
  // The connection serves the next query with a fresh budget.
  EXPECT_EQ(Concat(db.get(), "select count(*) from t"), "1000;");
}

TEST_F(KindFrame, ASortThatSpillsIntoTemporaryFilesReadsThemThroughTheDefaultVfs) {
  const std::string path = backup_.AddDatabase(
      "HomeDomain", "s.db",
      "create table t(v); with recursive n(i) as (select 1 union all select i + 1 from n limit 5000)"
      " insert into t select printf('%05d', i) || printf('%.400c', 'x') from n;");
  SqliteDb db = OpenReadOnly(path);
  ASSERT_TRUE(db);
  // A cache of two pages makes the sorter write its runs of 2 MB to temporary files.
  ASSERT_EQ(sqlite3_exec(db.get(), "pragma cache_size = 2", nullptr, nullptr, nullptr), SQLITE_OK);
  std::string first;
  size_t count = 0;
  EXPECT_TRUE(RunQuery(db.get(), "select substr(v, 1, 5) from t order by v desc", [&](const Row& row) {
    if (count++ == 0) first = row.String(0);
  }));
  EXPECT_EQ(count, 5000u);
  EXPECT_EQ(first, "05000");
}

}  // namespace
}  // namespace kvib
