// Tests of the contacts reader over synthetic address books.
#include "kind/contact/contact.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/backup_kit.h"
#include "kit/contact_db.h"
#include "kit/plist_read.h"
#include "kit/sqlite_open_counter.h"
#include "kv_track.h"
#include "mbdb/mbdb.h"
#include "written_manifest.h"

namespace kvib {
namespace {

using Rows = std::vector<std::map<std::string, std::string>>;
using Text = std::optional<std::string>;

kit::ContactPerson Named(const Text& first, const Text& middle, const Text& last) {
  kit::ContactPerson person;
  person.first = first;
  person.middle = middle;
  person.last = last;
  return person;
}

class ContactTest : public ::testing::Test {
 protected:
  std::unique_ptr<Mbdb> LoadManifest() { return LoadWrittenManifest(backup_); }

  // Adds `db_` to the backup and reads the contacts once.
  Rows ReadDb(kit::Journal journal = kit::Journal::Rollback) {
    path_ = db_.AddTo(backup_, journal);
    return Read();
  }

  Rows Read() {
    std::unique_ptr<Mbdb> mbdb = LoadManifest();
    PlistPtr result(contact_.GetData(mbdb.get(), 0));
    EXPECT_EQ(plist_get_node_type(result.get()), PLIST_ARRAY);
    return kit::DictRows(result.get());
  }

  static std::vector<std::string> Column(const Rows& rows, const std::string& key) { return kit::Column(rows, key); }

  // Apple seconds read back in a zone nine hours ahead of UTC.
  kit::ScopedTimeZone zone_{"JST-9"};
  kit::BackupRoot root_;
  kit::Backup& backup_ = root_.AddBackup("backup");
  kit::ContactDb db_;
  std::string path_;
  Contact contact_;
};

TEST_F(ContactTest, ReadsEveryColumnOfEveryPerson) {
  kit::ContactPerson full{"Ann", "B", "Lee", "Acme", "Sales", "met at \"work\"", "1980-05-05", "Boss", "Annie", "0"};
  const int64_t ann = db_.AddPerson(full);
  db_.AddValue(ann, "_$!<Mobile>!$_", "555-0100");
  db_.AddValue(ann, "_$!<Home>!$_", "ann@example.com", kit::kEmailProperty);
  db_.AddPerson(Named(std::nullopt, std::nullopt, std::nullopt));  // every column NULL

  db_.AddTo(backup_);
  std::unique_ptr<Mbdb> mbdb = LoadManifest();
  PlistPtr result(contact_.GetData(mbdb.get(), 0));
  ASSERT_EQ(plist_array_get_size(result.get()), 2u);
  const std::vector<std::string> keys = {"id",       "name",     "organization", "department",   "note",
                                         "birthday", "jobTitle", "nickName",     "creationDate", "properties"};
  EXPECT_EQ(kit::DictKeys(plist_array_get_item(result.get(), 0)), keys);
  EXPECT_EQ(kit::DictKeys(plist_array_get_item(result.get(), 1)), keys);

  const Rows rows = kit::DictRows(result.get());
  const std::map<std::string, std::string> first = {
      {"id", "1"},
      {"name", "Ann B Lee"},
      {"organization", "Acme"},
      {"department", "Sales"},
      {"note", "met at \"work\""},
      {"birthday", "1980-05-05"},
      {"jobTitle", "Boss"},
      {"nickName", "Annie"},
      {"creationDate", "2001-01-01 09:00:00"},
      {"properties", R"([["Mobile","5550100"],["Home","ann@example.com"]])"}};
  const std::map<std::string, std::string> empty = {
      {"id", "2"},      {"name", ""},     {"organization", ""}, {"department", ""},   {"note", ""},
      {"birthday", ""}, {"jobTitle", ""}, {"nickName", ""},     {"creationDate", ""}, {"properties", "[]"}};
  EXPECT_EQ(rows, (Rows{first, empty}));
}

TEST_F(ContactTest, JoinsNamePartsWithSingleBlanks) {
  struct Case {
    Text first, middle, last;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"Ann", std::nullopt, "Lee", "Ann Lee"},    {"Ann", "", "Lee", "Ann Lee"},
      {std::nullopt, std::nullopt, "Lee", "Lee"}, {"Ann", std::nullopt, std::nullopt, "Ann"},
      {" Ann  Marie ", "B", " ", "Ann Marie B"},  {"", "", "", ""},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    db_.AddPerson(Named(c.first, c.middle, c.last));
    expected.push_back(c.name);
  }
  EXPECT_EQ(Column(ReadDb(), "name"), expected);
}

TEST_F(ContactTest, CleansLabelsAndDashedNumbersKeepingEveryPairInOrder) {
  struct Case {
    std::optional<std::string> label, value;
    std::string pair;
  };
  const std::vector<Case> cases = {
      {"_$!<Mobile>!$_", "555-0100", R"(["Mobile","5550100"])"},
      {"_$!<Mobile>!$_", "5550101", R"(["Mobile","5550101"])"},  // a repeated label stays
      {"Gym", "---", R"(["Gym",""])"},
      {"x_$!<Work>!$_y", "+1-555-0102", R"(["Work","+1-555-0102"])"},
      {"_$!<Other", "(555) 010-0103", R"(["Other","(555) 010-0103"])"},
      {"_$!<>!$_", "ann@example.com", R"(["","ann@example.com"])"},
      {std::nullopt, "555-0104", R"(["","5550104"])"},
      {"", std::nullopt, R"(["",""])"},
      {"Home", "", R"(["Home",""])"},
  };
  const int64_t ann = db_.AddPerson();
  const int64_t bob = db_.AddPerson();
  std::string expected = "[";
  for (const Case& c : cases) {
    db_.AddValue(ann, c.label, c.value);
    expected += (expected.size() > 1 ? "," : "") + c.pair;
  }
  db_.AddValue(99, "_$!<Mobile>!$_", "555-0199");  // of no person
  const Rows rows = ReadDb();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("properties"), expected + "]");
  EXPECT_EQ(rows[1].at("id"), std::to_string(bob));
  EXPECT_EQ(rows[1].at("properties"), "[]");
  EXPECT_EQ(contact_.FindNameByPhone(nullptr, "5550199"), nullptr);
}

TEST_F(ContactTest, CreationDateIsTheIntegerPartAsAppleTime) {
  struct Case {
    std::optional<std::string> stored;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {std::nullopt, ""},
      {"", ""},
      {"0", "2001-01-01 09:00:00"},
      {"86400.75", "2001-01-02 09:00:00"},
      {"-1", "2001-01-01 08:59:59"},
      {"1300000000", "2042-03-13 16:06:40"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    kit::ContactPerson person;
    person.creationDate = c.stored;
    db_.AddPerson(person);
    expected.push_back(c.shown);
  }
  EXPECT_EQ(Column(ReadDb(), "creationDate"), expected);
}

TEST_F(ContactTest, FindNameByPhoneMatchesStoredValuesExactly) {
  const int64_t ann = db_.AddPerson(Named("Ann", std::nullopt, "Lee"));
  const int64_t bob = db_.AddPerson(Named("Bob", std::nullopt, "Ray"));
  const int64_t nameless = db_.AddPerson(Named(std::nullopt, std::nullopt, std::nullopt));
  db_.AddValue(ann, "_$!<Mobile>!$_", "555-0100");
  db_.AddValue(ann, "_$!<Home>!$_", "");
  db_.AddValue(bob, "_$!<Mobile>!$_", "5550101");
  db_.AddValue(bob, "_$!<Work>!$_", "5550100");  // Ann's number too: the lower id wins
  db_.AddValue(bob, "_$!<Home>!$_", "Bob@Example.com", kit::kEmailProperty);
  db_.AddValue(nameless, "_$!<Mobile>!$_", "5550102");
  db_.AddTo(backup_);
  std::unique_ptr<Mbdb> mbdb = LoadManifest();

  struct Case {
    const char* phone;
    const char* name;  // nullptr: no match
  };
  const std::vector<Case> cases = {
      {"5550100", "Ann Lee"},
      {"555-0100", nullptr},
      {"5550101", "Bob Ray"},
      {"555-0101", nullptr},
      {"Bob@Example.com", "Bob Ray"},
      {"bob@example.com", nullptr},
      {"5550102", ""},
      {"", nullptr},
      {nullptr, nullptr},
      {"555010", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phone != nullptr ? c.phone : "NULL");
    const char* name = contact_.FindNameByPhone(mbdb.get(), c.phone);
    if (c.name == nullptr) {
      EXPECT_EQ(name, nullptr);
    } else {
      ASSERT_NE(name, nullptr);
      EXPECT_STREQ(name, c.name);
    }
  }
}

TEST_F(ContactTest, LoadsTheAddressBookOnceItHasPersons) {
  db_.AddPerson();
  db_.AddValue(1, "_$!<Mobile>!$_", "5550100");
  path_ = db_.AddTo(backup_);
  std::unique_ptr<Mbdb> mbdb = LoadManifest();
  ASSERT_STREQ(contact_.FindNameByPhone(mbdb.get(), "5550100"), "Ann Lee");

  std::filesystem::remove(path_);  // a second read would now find nothing
  contact_.BeginLookups();
  EXPECT_STREQ(contact_.FindNameByPhone(mbdb.get(), "5550100"), "Ann Lee");
  const Rows rows = Read();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("properties"), R"([["Mobile","5550100"]])");
}

TEST_F(ContactTest, WithoutPersonsEachRoundOfLookUpsReadsTheAddressBookOnce) {
  path_ = db_.AddTo(backup_);  // the tables, but no person
  std::unique_ptr<Mbdb> mbdb = LoadManifest();
  kit::SqliteOpenCounter counter;

  contact_.BeginLookups();
  for (const char* phone : {"5550100", "5550101", "5550102"}) {
    EXPECT_EQ(contact_.FindNameByPhone(mbdb.get(), phone), nullptr);
  }
  EXPECT_EQ(counter.Opens(path_), 1);
  contact_.BeginLookups();
  for (const char* phone : {"5550100", "5550101"}) EXPECT_EQ(contact_.FindNameByPhone(mbdb.get(), phone), nullptr);
  EXPECT_EQ(counter.Opens(path_), 2);
  EXPECT_EQ(contact_.FindNameByPhone(mbdb.get(), ""), nullptr);

  // The contacts kind itself tries on every query while there is no person.
  PlistPtr(contact_.GetData(mbdb.get(), 0));
  PlistPtr(contact_.GetData(mbdb.get(), 0));
  EXPECT_EQ(counter.Opens(path_), 4);
}

TEST_F(ContactTest, UnreadableAddressBooksGiveAnEmptyArray) {
  struct Case {
    const char* name;
    std::function<void(kit::Backup&)> build;
  };
  const std::vector<Case> cases = {
      {"no record", [](kit::Backup&) {}},
      {"record without file",
       [](kit::Backup& backup) {
         kit::ManifestRecord record;
         record.domain = kit::kContactDomain;
         record.path = kit::kContactPath;
         backup.AddRecord(record);
       }},
      {"not SQLite",
       [](kit::Backup& backup) { backup.AddFile(kit::kContactDomain, kit::kContactPath, "not a database"); }},
      {"another schema",
       [](kit::Backup& backup) {
         backup.AddDatabase(kit::kContactDomain, kit::kContactPath,
                            "CREATE TABLE ABPersonFullTextSearch (First TEXT); INSERT INTO "
                            "ABPersonFullTextSearch VALUES ('Ann');");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Backup& backup = root_.AddBackup(c.name);
    c.build(backup);
    const std::unique_ptr<Mbdb> mbdb = LoadWrittenManifest(backup);
    Contact contact;
    PlistPtr result(contact.GetData(mbdb.get(), 0));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(kit::PlistText(result.get()), "[]");
    EXPECT_EQ(contact.FindNameByPhone(mbdb.get(), "5550100"), nullptr);
  }
}

TEST_F(ContactTest, WithoutValueTablesThePersonsStayAndLookUpsFindNothing) {
  backup_.AddDatabase(kit::kContactDomain, kit::kContactPath,
                      "CREATE TABLE ABPerson (ROWID INTEGER PRIMARY KEY, First TEXT, Middle TEXT, Last TEXT,"
                      " Organization TEXT, Department TEXT, Note TEXT, Birthday TEXT, JobTitle TEXT,"
                      " Nickname TEXT, CreationDate INTEGER);"
                      "INSERT INTO ABPerson (First, Last) VALUES ('Ann', 'Lee');");
  const Rows rows = Read();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("name"), "Ann Lee");
  EXPECT_EQ(rows[0].at("properties"), "[]");
  EXPECT_EQ(contact_.FindNameByPhone(nullptr, "Ann Lee"), nullptr);
}

TEST_F(ContactTest, ReadingLeavesTheBackupUntouched) {
  for (kit::Journal journal : {kit::Journal::Rollback, kit::Journal::Wal}) {
    SCOPED_TRACE(journal == kit::Journal::Wal ? "WAL" : "rollback");
    kit::Backup& backup = root_.AddBackup(journal == kit::Journal::Wal ? "wal" : "rollback");
    db_.AddPerson();
    db_.AddTo(backup, journal);
    backup.WriteManifest();
    const std::string before = kit::TreeDigest(backup.folder());
    Mbdb mbdb;
    mbdb.Load(backup.folder().c_str());
    Contact contact;
    PlistPtr result(contact.GetData(&mbdb, 0));
    EXPECT_GT(plist_array_get_size(result.get()), 0u);
    EXPECT_EQ(kit::TreeDigest(backup.folder()), before);
  }
}

TEST_F(ContactTest, DeletingTheReaderReleasesEveryPerson) {
  for (int i = 0; i < 3; ++i) db_.AddValue(db_.AddPerson(), "_$!<Mobile>!$_", "555010" + std::to_string(i));
  db_.AddTo(backup_);
  std::unique_ptr<Mbdb> mbdb = LoadManifest();
  const long start = KvLeakCount();
  {
    Contact contact;
    PlistPtr(contact.GetData(mbdb.get(), 0));
    EXPECT_EQ(KvLeakCount(), start + 3);
  }
  EXPECT_EQ(KvLeakCount(), start);
}

}  // namespace
}  // namespace kvib
