// The voice-memo reader: memo rows, matching to audio files at path boundaries,
// caching, and backups it cannot read.
#include "kind/recording/recording.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/backup_kit.h"
#include "kit/plist_read.h"
#include "kit/recording_db.h"
#include "kv_track.h"

namespace kvib {
namespace {

using Rows = std::vector<std::map<std::string, std::string>>;

constexpr char kDomain[] = "MediaDomain";

// One backup with a memo database, read through one reader.
class MemoBackup {
 public:
  std::string AddMemos(const std::vector<kit::MemoRow>& memos, kit::Journal journal = kit::Journal::Rollback) {
    return backup.AddDatabase(kDomain, Recording::kDatabasePath, kit::RecordingsDatabaseSql(memos), journal);
  }
  // The full path of the backed-up file of `path`.
  std::string FileOf(const std::string& path) const { return backup.folder() + kit::HashedName(kDomain, path); }

  Mbdb* Load() {
    backup.WriteManifest();
    EXPECT_TRUE(mbdb.Load(backup.folder().c_str()));
    return &mbdb;
  }

  // The reader's result as rows; nullopt for NULL.
  std::optional<Rows> Read(Mbdb* from) {
    PlistPtr result(reader.GetData(from, 0));
    if (!result) return std::nullopt;
    return kit::DictRows(static_cast<plist_t>(result.get()));
  }
  std::optional<Rows> Read() { return Read(Load()); }

  kit::TempDir dir{"kv memos %#?"};
  kit::Backup backup{dir.path() + "/0123abcd"};
  Mbdb mbdb;
  Recording reader;
};

kit::MemoRow MemoAt(std::optional<std::string> devicePath) { return {0.0, 1.0, std::move(devicePath), std::nullopt}; }

TEST(Recording, ReadsEveryMemoWithItsFileInLocalTimeFromAnUtcBase) {
  kit::ScopedTimeZone zone("JST-9");
  MemoBackup memos;
  memos.AddMemos({
      {410000000.75, 61.9, "/var/mobile/Media/Recordings/20131229 175320.m4a", "Lecture"},
      {0.0, 3600.0, "/var/mobile/Media/Recordings/gone.m4a", std::nullopt},
      {-1.0, 0.5, "/var/mobile/Media/Recordings/lost.m4a", std::nullopt},
  });
  memos.backup.AddFile(kDomain, "Media/Recordings/20131229 175320.m4a", "abcd");
  kit::ManifestRecord withoutFile;  // a record whose file the backup lacks
  withoutFile.domain = kDomain;
  withoutFile.path = "Media/Recordings/gone.m4a";
  memos.backup.AddRecord(withoutFile);

  PlistPtr result(memos.reader.GetData(memos.Load(), 0));
  ASSERT_TRUE(result);
  const plist_t array = static_cast<plist_t>(result.get());
  EXPECT_EQ(kit::DictKeys(plist_array_get_item(array, 0)),
            (std::vector<std::string>{"date", "duration", "name", "path", "size"}));
  EXPECT_EQ(kit::DictRows(array), (Rows{{{"date", "2013-12-29 17:53:20"},
                                         {"duration", "00:01:01"},
                                         {"name", "20131229 175320.m4a"},
                                         {"path", memos.FileOf("Media/Recordings/20131229 175320.m4a")},
                                         {"size", "4"}},
                                        {{"date", "2001-01-01 09:00:00"},
                                         {"duration", "01:00:00"},
                                         {"name", "gone.m4a"},
                                         {"path", memos.FileOf("Media/Recordings/gone.m4a")},
                                         {"size", "0"}},
                                        {{"date", "2001-01-01 08:59:59"},
                                         {"duration", "00:00:00"},
                                         {"name", "lost.m4a"},
                                         {"path", ""},
                                         {"size", "0"}}}));
}

TEST(Recording, ALinkInPlaceOfTheFileCountsAsMissing) {
  MemoBackup memos;
  memos.AddMemos({MemoAt("/var/mobile/Media/Recordings/linked.m4a")});
  kit::ManifestRecord record;
  record.domain = kDomain;
  record.path = "Media/Recordings/linked.m4a";
  memos.backup.AddRecord(record);
  const std::string outside = memos.dir.path() + "/outside";
  kit::WriteFile(outside, "a file of the machine, not of the backup");
  ASSERT_EQ(symlink(outside.c_str(), memos.FileOf(record.path).c_str()), 0);

  const std::optional<Rows> result = memos.Read();
  ASSERT_TRUE(result);
  ASSERT_EQ(result->size(), 1u);
  EXPECT_EQ(result->at(0).at("size"), "0");
}

TEST(Recording, MatchesANameOnlyAtAPathBoundary) {
  const std::string dir = "/var/mobile/Media/Recordings/";
  struct Case {
    const char* what;
    std::vector<std::optional<std::string>> devicePaths;
    std::vector<std::string> records;
    std::vector<int> matched;  // per memo: the index of its record, or -1
  } cases[] = {
      {"equal path", {dir + "a.m4a"}, {"a.m4a"}, {0}},
      {"after a slash", {dir + "a.m4a"}, {"Media/Recordings/a.m4a"}, {0}},
      {"in another folder", {dir + "a.m4a"}, {"Library/Other/x/a.m4a"}, {0}},
      {"name is a suffix", {dir + "a.m4a"}, {"Media/Recordings/aa.m4a"}, {-1}},
      {"name is a prefix", {dir + "a.m4a"}, {"Media/Recordings/a.m4a.bak"}, {-1}},
      {"other case", {dir + "a.m4a"}, {"Media/Recordings/A.m4a"}, {-1}},
      {"no slash: empty name", {"a.m4a"}, {"a.m4a", "Media/Recordings/a.m4a"}, {-1}},
      {"trailing slash: empty name", {dir}, {"Media/Recordings/", "x"}, {-1}},
      {"NULL path", {std::nullopt}, {"Media/Recordings/a.m4a"}, {-1}},
      {"last of two records", {dir + "a.m4a"}, {"Media/Recordings/a.m4a", "Media/Old/a.m4a"}, {1}},
      {"one record, two memos",
       {dir + "a.m4a", "/elsewhere/a.m4a", dir + "b.m4a"},
       {"Media/Recordings/b.m4a", "Media/Recordings/a.m4a"},
       {1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoBackup memos;
    std::vector<kit::MemoRow> rows;
    for (const auto& devicePath : c.devicePaths) rows.push_back(MemoAt(devicePath));
    memos.AddMemos(rows);
    for (const std::string& record : c.records) memos.backup.AddFile(kDomain, record, record);

    const std::optional<Rows> result = memos.Read();
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), c.matched.size());
    for (size_t i = 0; i < c.matched.size(); ++i) {
      const int m = c.matched[i];
      EXPECT_EQ(result->at(i).at("path"), m < 0 ? "" : memos.FileOf(c.records[m])) << "memo " << i;
      EXPECT_EQ(result->at(i).at("size"), m < 0 ? "0" : std::to_string(c.records[m].size())) << "memo " << i;
    }
  }
}

TEST(Recording, NullColumnsGiveEmptyTexts) {
  kit::ScopedTimeZone zone("JST-9");
  struct Case {
    kit::MemoRow row;
    const char* date;
    const char* duration;
    const char* name;
  } cases[] = {
      {{std::nullopt, 5.0, "/a/b.m4a", "label"}, "", "00:00:05", "b.m4a"},
      {{0.0, std::nullopt, "/a/b.m4a", std::nullopt}, "2001-01-01 09:00:00", "00:00:00", "b.m4a"},
      {{0.0, 1.0, std::nullopt, "label"}, "2001-01-01 09:00:00", "00:00:01", ""},
      {{std::nullopt, std::nullopt, std::nullopt, std::nullopt}, "", "00:00:00", ""},
  };
  MemoBackup memos;
  std::vector<kit::MemoRow> rows;
  for (const Case& c : cases) rows.push_back(c.row);
  memos.AddMemos(rows);

  const std::optional<Rows> result = memos.Read();
  ASSERT_TRUE(result);
  ASSERT_EQ(result->size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(result->at(i), (std::map<std::string, std::string>{{"date", cases[i].date},
                                                                 {"duration", cases[i].duration},
                                                                 {"name", cases[i].name},
                                                                 {"path", ""},
                                                                 {"size", "0"}}))
        << "row " << i;
  }
}

TEST(Recording, GivesNullWhenNoMemoIsKnown) {
  struct Case {
    const char* what;
    std::function<void(MemoBackup&)> make;
  } cases[] = {
      {"no record", [](MemoBackup& m) { m.backup.AddFile(kDomain, "Media/Recordings/a.m4a", "x"); }},
      {"record under another path",
       [](MemoBackup& m) {
         m.backup.AddDatabase(kDomain, "Media/Recordings/Recordings.db.bak",
                              kit::RecordingsDatabaseSql({MemoAt("/a/b")}));
       }},
      {"not SQLite",
       [](MemoBackup& m) { m.backup.AddFile(kDomain, Recording::kDatabasePath, "not a database, just text"); }},
      {"no memo table",
       [](MemoBackup& m) { m.backup.AddDatabase(kDomain, Recording::kDatabasePath, "create table ZMEMO(ZPATH);"); }},
      {"other columns",
       [](MemoBackup& m) {
         m.backup.AddDatabase(kDomain, Recording::kDatabasePath,
                              "create table ZRECORDING(ZDATE, ZPATH); insert into ZRECORDING values(1, '/a/b');");
       }},
      {"no rows", [](MemoBackup& m) { m.AddMemos({}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoBackup memos;
    c.make(memos);
    EXPECT_EQ(memos.Read(), std::nullopt);
  }
}

TEST(Recording, LoadsOnceTheFirstTimeMemosAreFoundAndOwnsThemTracked) {
  const long before = KvLeakCount();
  {
    MemoBackup memos;
    const std::string database = memos.AddMemos({MemoAt("/a/one.m4a"), MemoAt("/a/two.m4a")});
    memos.backup.AddFile(kDomain, "Media/Recordings/one.m4a", "123");
    Mbdb empty;  // a manifest without records: nothing loads, and the next call tries again
    EXPECT_EQ(memos.Read(&empty), std::nullopt);

    const std::optional<Rows> first = memos.Read();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ(KvLeakCount(), before + 2);

    kit::WriteFile(database, "gone");  // not read again
    PlistPtr a(memos.reader.GetData(&memos.mbdb, 0));
    PlistPtr b(memos.reader.GetData(&memos.mbdb, 0));
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(kit::DictRows(static_cast<plist_t>(a.get())), *first);
    EXPECT_EQ(kit::PlistText(static_cast<plist_t>(b.get())), kit::PlistText(static_cast<plist_t>(a.get())));
  }
  EXPECT_EQ(KvLeakCount(), before);
}

TEST(Recording, ReadingLeavesTheBackupTreeByteIdentical) {
  for (kit::Journal journal : {kit::Journal::Rollback, kit::Journal::Wal}) {
    MemoBackup memos;
    memos.AddMemos({MemoAt("/a/one.m4a")}, journal);
    memos.backup.AddFile(kDomain, "Media/Recordings/one.m4a", "123");
    Mbdb* mbdb = memos.Load();
    const std::string before = kit::TreeDigest(memos.dir.path());
    const std::optional<Rows> result = memos.Read(mbdb);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->at(0).at("size"), "3");
    EXPECT_EQ(kit::TreeDigest(memos.dir.path()), before) << (journal == kit::Journal::Wal ? "WAL" : "rollback");
  }
}

}  // namespace
}  // namespace kvib
