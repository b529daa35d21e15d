// The notes reader over fixture notes databases: values, NULL columns, the
// join, unreadable sources and an untouched backup.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kind/note/note.h"
#include "kit/backup_kit.h"
#include "kit/note_db.h"
#include "kit/plist_read.h"

namespace kvib {
namespace {

constexpr char kDomain[] = "HomeDomain";
constexpr char kNotesPath[] = "Library/Notes/notes.sqlite";
constexpr char kEpoch[] = "2001-01-01 09:00:00";  // Apple time 0 in JST

using Rows = std::vector<std::map<std::string, std::string>>;

class NoteKind : public ::testing::Test {
 protected:
  kit::ScopedTimeZone zone_{"JST-9"};  // proves the UTC base of the stored dates
  kit::BackupRoot root_;
  Note note_;

  // GetData over the backup's manifest as it lies on disk; checks that the
  // result is an array.
  PlistPtr Query(const kit::Backup& backup) {
    Mbdb mbdb;
    EXPECT_TRUE(mbdb.Load(backup.folder().c_str()));
    PlistPtr result(note_.GetData(&mbdb, 0));
    EXPECT_NE(result, nullptr);
    if (result) {
      EXPECT_EQ(plist_get_node_type(result.get()), PLIST_ARRAY);
    }
    return result;
  }

  // Writes the manifest of the backup's records, then queries.
  Rows Read(kit::Backup& backup) {
    backup.WriteManifest();
    return kit::DictRows(Query(backup).get());
  }
};

TEST_F(NoteKind, ReadsEveryNoteWithWholeSecondsInLocalTimeAndTextsAsStored) {
  kit::Backup& backup = root_.AddBackup("main");
  backup.AddDatabase(kDomain, kNotesPath,
                     kit::NotesDatabaseSql({
                         {0.0, 12.75, "Shopping", "milk\n'eggs'"},
                         {600000000.9, 600003600.2, "caf\xC3\xA9 \xFF", "<div>a \"b\"</div>\r\n"},
                         {-86400.0, 400000000.0, "", ""},
                     }));
  backup.WriteManifest();

  PlistPtr first = Query(backup);
  const Rows expected = {
      {{"create_date", "2001-01-01 09:00:00"}, {"modify_date", "2001-01-01 09:00:12"},
       {"title", "Shopping"}, {"body", "milk\n'eggs'"}},
      {{"create_date", "2020-01-06 19:40:00"}, {"modify_date", "2020-01-06 20:40:00"},
       {"title", "caf\xC3\xA9 \xFF"}, {"body", "<div>a \"b\"</div>\r\n"}},
      {{"create_date", "2000-12-31 09:00:00"}, {"modify_date", "2013-09-05 00:06:40"},
       {"title", ""}, {"body", ""}},
  };
  EXPECT_EQ(kit::DictRows(first.get()), expected);
  EXPECT_EQ(kit::DictKeys(plist_array_get_item(first.get(), 0)),
            (std::vector<std::string>{"create_date", "modify_date", "title", "body"}));

  // Nothing is kept: a second query reads the database again into a new array.
  PlistPtr second = Query(backup);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(kit::PlistText(second.get()), kit::PlistText(first.get()));
}

TEST_F(NoteKind, NullColumnsGiveEmptyTexts) {
  const std::optional<double> none;
  const std::optional<std::string> noText;
  struct Case {
    const char* name;
    kit::NoteRow note;
    Rows::value_type row;
  } cases[] = {
      {"title", {0.0, 0.0, noText, "b"}, {{"create_date", kEpoch}, {"modify_date", kEpoch}, {"title", ""}, {"body", "b"}}},
      {"body", {0.0, 0.0, "t", noText}, {{"create_date", kEpoch}, {"modify_date", kEpoch}, {"title", "t"}, {"body", ""}}},
      {"creation", {none, 0.0, "t", "b"}, {{"create_date", ""}, {"modify_date", kEpoch}, {"title", "t"}, {"body", "b"}}},
      {"modification", {0.0, none, "t", "b"}, {{"create_date", kEpoch}, {"modify_date", ""}, {"title", "t"}, {"body", "b"}}},
      {"all", {none, none, noText, noText}, {{"create_date", ""}, {"modify_date", ""}, {"title", ""}, {"body", ""}}},
  };
  for (const Case& c : cases) {
    kit::Backup& backup = root_.AddBackup(c.name);
    backup.AddDatabase(kDomain, kNotesPath, kit::NotesDatabaseSql({c.note}));
    EXPECT_EQ(Read(backup), Rows{c.row}) << c.name;
  }
}

TEST_F(NoteKind, LeavesOutANoteWithoutBodyRow) {
  kit::NoteRow orphan{0.0, 0.0, "orphan", "lost"};
  orphan.hasBodyRow = false;
  kit::Backup& backup = root_.AddBackup("join");
  backup.AddDatabase(kDomain, kNotesPath, kit::NotesDatabaseSql({{0.0, 0.0, "a", "1"}, orphan, {0.0, 0.0, "c", "3"}}));

  std::vector<std::string> titles;
  for (const auto& row : Read(backup)) titles.push_back(row.at("title"));
  EXPECT_EQ(titles, (std::vector<std::string>{"a", "c"}));
}

TEST_F(NoteKind, AnUnusableSourceGivesAnEmptyArray) {
  const std::string notes = kit::NotesDatabaseSql({{0.0, 0.0, "t", "b"}});
  struct Case {
    const char* name;
    std::function<void(kit::Backup&)> build;
  } cases[] = {
      {"no record", [&](kit::Backup& b) { b.AddDatabase(kDomain, "Library/Notes/notes.sqlite-old", notes); }},
      {"record without file", [](kit::Backup& b) {
         kit::ManifestRecord record;
         record.domain = kDomain;
         record.path = kNotesPath;
         b.AddRecord(record);
       }},
      {"not sqlite", [](kit::Backup& b) { b.AddFile(kDomain, kNotesPath, "SQLite format 2\nnot a database"); }},
      {"empty file", [](kit::Backup& b) { b.AddFile(kDomain, kNotesPath, ""); }},
      {"no body table", [](kit::Backup& b) {
         b.AddDatabase(kDomain, kNotesPath, "CREATE TABLE ZNOTE (Z_PK INTEGER PRIMARY KEY, ZBODY INTEGER,"
                                            " ZCREATIONDATE, ZMODIFICATIONDATE, ZTITLE);"
                                            "INSERT INTO ZNOTE VALUES (1, 1, 0, 0, 't');");
       }},
      {"other schema", [](kit::Backup& b) {
         b.AddDatabase(kDomain, kNotesPath, "CREATE TABLE ZNOTE (Z_PK INTEGER PRIMARY KEY, ZBODY INTEGER, ZDATE);"
                                            "CREATE TABLE ZNOTEBODY (Z_PK INTEGER PRIMARY KEY, ZCONTENT);"
                                            "INSERT INTO ZNOTE VALUES (1, 1, 0);"
                                            "INSERT INTO ZNOTEBODY VALUES (1, 'b');");
       }},
  };
  for (const Case& c : cases) {
    kit::Backup& backup = root_.AddBackup(c.name);
    c.build(backup);
    EXPECT_EQ(Read(backup), Rows{}) << c.name;
  }
}

TEST_F(NoteKind, AQuadraticPlanEndsWithinTheStepBudget) {
  // Statistics that claim one row per table make the planner join 60,000 by
  // 60,000 rows, for minutes; the notes read before the budget ran out stay.
  kit::Backup& backup = root_.AddBackup("hostile");
  backup.AddDatabase(kDomain, kNotesPath,
                     "CREATE TABLE ZNOTE (Z_PK INTEGER PRIMARY KEY, ZCREATIONDATE, ZMODIFICATIONDATE, ZTITLE, ZBODY);"
                     "CREATE TABLE ZNOTEBODY (Z_PK INTEGER, ZCONTENT);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 60000)"
                     " INSERT INTO ZNOTE SELECT i, i, i, 't', i FROM n;"
                     "INSERT INTO ZNOTEBODY SELECT Z_PK, 'b' FROM ZNOTE;"
                     "ANALYZE; UPDATE sqlite_stat1 SET stat = '1';");
  EXPECT_LT(Read(backup).size(), 60000u);
}

TEST_F(NoteKind, ReadingLeavesTheBackupByteIdentical) {
  for (kit::Journal journal : {kit::Journal::Rollback, kit::Journal::Wal}) {
    kit::Backup& backup = root_.AddBackup(journal == kit::Journal::Wal ? "wal" : "rollback");
    backup.AddDatabase(kDomain, kNotesPath, kit::NotesDatabaseSql({{1.0, 2.0, "t", "b"}}), journal);
    backup.WriteManifest();
    const std::string before = kit::TreeDigest(backup.folder());

    EXPECT_EQ(kit::DictRows(Query(backup).get()).size(), 1u);
    EXPECT_EQ(kit::TreeDigest(backup.folder()), before);
  }
}

}  // namespace
}  // namespace kvib
