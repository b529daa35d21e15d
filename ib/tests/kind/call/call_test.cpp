// Tests of the call-history reader over synthetic call logs and address books.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kind/call/call_history.h"
#include "kind/contact/contact.h"
#include "kit/backup_kit.h"
#include "kit/call_db.h"
#include "kit/contact_db.h"
#include "kit/plist_read.h"
#include "kit/sqlite_open_counter.h"
#include "kv_track.h"
#include "mbdb/mbdb.h"
#include "written_manifest.h"

namespace kvib {
namespace {

using Rows = std::vector<std::map<std::string, std::string>>;

kit::CallRow LoggedCall(const std::optional<std::string>& name, const std::optional<std::string>& address) {
  kit::CallRow call;
  call.name = name;
  call.address = address;
  return call;
}

class CallHistoryTest : public ::testing::Test {
 protected:
  CallHistoryTest() { calls_.SetContact(&contacts_); }

  std::unique_ptr<Mbdb> LoadManifest() { return LoadWrittenManifest(backup_); }

  // Reads the calls of the backup as it stands; NULL reads as no row.
  Rows Read() {
    std::unique_ptr<Mbdb> mbdb = LoadManifest();
    PlistPtr result(calls_.GetData(mbdb.get(), 0));
    return kit::DictRows(result.get());
  }

  static std::vector<std::string> Column(const Rows& rows, const std::string& key) { return kit::Column(rows, key); }

  // Unix seconds read back in a zone nine hours ahead of UTC.
  kit::ScopedTimeZone zone_{"JST-9"};
  kit::BackupRoot root_;
  kit::Backup& backup_ = root_.AddBackup("backup");
  kit::CallDb log_;
  kit::ContactDb book_;
  Contact contacts_;
  CallHistory calls_;
};

TEST_F(CallHistoryTest, ReadsEveryCallInLogOrderWithItsTexts) {
  struct Case {
    std::optional<int64_t> date, duration, flags;
    std::string shownDate, shownDuration, type;
  };
  const std::vector<Case> cases = {
      {1300000000, 3725, kit::kIncomingCall, "2011-03-13 16:06:40", "01:02:05", "Incoming"},
      {0, 0, kit::kOutgoingCall, "1970-01-01 09:00:00", "00:00:00", "Outgoing"},
      {4102444800, 360000, 0, "2100-01-01 09:00:00", "100:00:00", "Unknown"},
      {-1, -5, 8, "1970-01-01 08:59:59", "00:00:00", "Unknown"},
      {std::nullopt, std::nullopt, std::nullopt, "", "00:00:00", "Unknown"},
      {1300000000, 59, 16, "2011-03-13 16:06:40", "00:00:59", "Unknown"},
      {1300000000, 59, 16, "2011-03-13 16:06:40", "00:00:59", "Unknown"},  // a duplicate stays
  };
  for (const Case& c : cases) {
    kit::CallRow call;
    call.date = c.date;
    call.duration = c.duration;
    call.flags = c.flags;
    log_.AddCall(call);
  }
  kit::CallRow named = LoggedCall("Bob", "5550100");
  named.countryCode = std::nullopt;
  named.networkCode = std::nullopt;
  log_.AddCall(named);
  log_.AddTo(backup_);

  std::unique_ptr<Mbdb> mbdb = LoadManifest();
  PlistPtr result(calls_.GetData(mbdb.get(), 0));
  ASSERT_EQ(plist_array_get_size(result.get()), cases.size() + 1);
  const std::vector<std::string> keys = {"name", "address", "date", "type", "duration", "country_code", "network_code"};
  EXPECT_EQ(kit::DictKeys(plist_array_get_item(result.get(), 0)), keys);
  const Rows rows = kit::DictRows(result.get());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const std::map<std::string, std::string> expected = {{"name", ""},
                                                         {"address", "+15555550100"},
                                                         {"date", cases[i].shownDate},
                                                         {"type", cases[i].type},
                                                         {"duration", cases[i].shownDuration},
                                                         {"country_code", "310"},
                                                         {"network_code", "410"}};
    EXPECT_EQ(rows[i], expected);
  }
  const std::map<std::string, std::string> last = {
      {"name", "Bob"},      {"address", "5550100"},   {"date", "2011-03-13 16:06:40"},
      {"type", "Incoming"}, {"duration", "00:01:00"}, {"country_code", ""},
      {"network_code", ""}};
  EXPECT_EQ(rows.back(), last);
}

TEST_F(CallHistoryTest, FillsOnlyEmptyNamesFromTheAddressBook) {
  const int64_t ann = book_.AddPerson();
  book_.AddValue(ann, "_$!<Mobile>!$_", "555-0100");
  book_.AddValue(ann, "_$!<Home>!$_", "ann@example.com", kit::kEmailProperty);
  book_.AddTo(backup_);
  struct Case {
    std::optional<std::string> name, address;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"Bob", "5550100", "Bob"},      {std::nullopt, "5550100", "Ann Lee"}, {"", "ann@example.com", "Ann Lee"},
      {std::nullopt, "555-0100", ""}, {std::nullopt, "5550199", ""},        {std::nullopt, std::nullopt, ""},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    log_.AddCall(LoggedCall(c.name, c.address));
    expected.push_back(c.shown);
  }
  log_.AddTo(backup_);
  EXPECT_EQ(Column(Read(), "name"), expected);
}

TEST_F(CallHistoryTest, KeepsTheCallsOnceReadAndHandsOutSeparateArrays) {
  log_.AddCall(LoggedCall(std::nullopt, "5550100"));
  log_.AddCall(LoggedCall("Bob", "5550101"));
  const std::string path = log_.AddTo(backup_);
  std::unique_ptr<Mbdb> mbdb = LoadManifest();

  PlistPtr first(calls_.GetData(mbdb.get(), 0));
  std::filesystem::remove(path);  // a second read would now find nothing
  PlistPtr second(calls_.GetData(mbdb.get(), 0));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  const std::string text = kit::PlistText(first.get());
  first.reset();
  EXPECT_EQ(kit::PlistText(second.get()), text);
  EXPECT_EQ(kit::DictRows(second.get()).size(), 2u);
}

TEST_F(CallHistoryTest, SharesTheAddressBookItLoadedWithTheContactsKind) {
  book_.AddValue(book_.AddPerson(), "_$!<Mobile>!$_", "5550100");
  const std::string book = book_.AddTo(backup_);
  for (int i = 0; i < 20; ++i) log_.AddCall(LoggedCall(std::nullopt, "5550100"));
  log_.AddTo(backup_);
  std::unique_ptr<Mbdb> mbdb = LoadManifest();
  kit::SqliteOpenCounter counter;

  PlistPtr calls(calls_.GetData(mbdb.get(), 0));
  EXPECT_EQ(Column(kit::DictRows(calls.get()), "name"), std::vector<std::string>(20, "Ann Lee"));
  PlistPtr persons(contacts_.GetData(mbdb.get(), 0));
  EXPECT_EQ(plist_array_get_size(persons.get()), 1u);
  EXPECT_EQ(counter.Opens(book), 1);
}

TEST_F(CallHistoryTest, ManyNamelessCallsReadAnEmptyAddressBookOnce) {
  const std::string book = book_.AddTo(backup_);  // the tables, but no person
  for (int i = 0; i < 50; ++i) log_.AddCall(LoggedCall(std::nullopt, "55501" + std::to_string(i)));
  log_.AddTo(backup_);
  std::unique_ptr<Mbdb> mbdb = LoadManifest();
  kit::SqliteOpenCounter counter;

  PlistPtr calls(calls_.GetData(mbdb.get(), 0));
  EXPECT_EQ(plist_array_get_size(calls.get()), 50u);
  EXPECT_EQ(counter.Opens(book), 1);
}

TEST_F(CallHistoryTest, AQueryThatFailsPartWayKeepsItsRowsAndLooksUpNoName) {
  book_.AddValue(book_.AddPerson(), "_$!<Mobile>!$_", "5550100");
  book_.AddTo(backup_);
  // One call per page, and the third call's page damaged: the query fails when it reaches it.
  const std::string pad(400, 'p');
  const std::string path = backup_.AddDatabase(
      kit::kCallDomain, kit::kCallPath,
      "PRAGMA page_size = 512;"
      "CREATE TABLE call (name TEXT, address TEXT, date INTEGER, flags INTEGER,"
      " duration INTEGER, country_code TEXT, network_code TEXT);"
      "INSERT INTO call VALUES (NULL, '5550100', 0, 4, 1, '', '" + pad + "'), (NULL, '5550100', 0, 4, 2, '', '" + pad +
          "'), (NULL, '5550100', 0, 4, 3, '', 'third call " + pad + "');");
  kit::DamagePageHolding(path, "third call");
  const Rows rows = Read();
  EXPECT_EQ(Column(rows, "duration"), (std::vector<std::string>{"00:00:01", "00:00:02"}));
  EXPECT_EQ(Column(rows, "name"), (std::vector<std::string>{"", ""}));
}

TEST_F(CallHistoryTest, UnreadableOrEmptyLogsGiveNull) {
  struct Case {
    const char* name;
    std::function<void(kit::Backup&)> build;
  };
  const std::vector<Case> cases = {
      {"no record", [](kit::Backup&) {}},
      {"not SQLite", [](kit::Backup& backup) { backup.AddFile(kit::kCallDomain, kit::kCallPath, "not a database"); }},
      {"another schema",
       [](kit::Backup& backup) {
         backup.AddDatabase(kit::kCallDomain, kit::kCallPath, "CREATE TABLE calls (address TEXT);");
       }},
      {"no call", [](kit::Backup& backup) { kit::CallDb().AddTo(backup); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::Backup& backup = root_.AddBackup(c.name);
    c.build(backup);
    const std::unique_ptr<Mbdb> mbdb = LoadWrittenManifest(backup);
    CallHistory calls;
    calls.SetContact(&contacts_);
    EXPECT_EQ(calls.GetData(mbdb.get(), 0), nullptr);
    EXPECT_EQ(calls.GetData(mbdb.get(), 0), nullptr);
  }
}

TEST_F(CallHistoryTest, ReadingLeavesTheBackupUntouched) {
  for (kit::Journal journal : {kit::Journal::Rollback, kit::Journal::Wal}) {
    SCOPED_TRACE(journal == kit::Journal::Wal ? "WAL" : "rollback");
    kit::Backup& backup = root_.AddBackup(journal == kit::Journal::Wal ? "wal" : "rollback");
    log_.AddCall(LoggedCall(std::nullopt, "5550100"));
    log_.AddTo(backup, journal);
    book_.AddValue(book_.AddPerson(), "_$!<Mobile>!$_", "5550100");
    book_.AddTo(backup, journal);
    backup.WriteManifest();
    const std::string before = kit::TreeDigest(backup.folder());
    Mbdb mbdb;
    mbdb.Load(backup.folder().c_str());
    Contact contacts;
    CallHistory calls;
    calls.SetContact(&contacts);
    PlistPtr result(calls.GetData(&mbdb, 0));
    EXPECT_EQ(Column(kit::DictRows(result.get()), "name").at(0), "Ann Lee");
    EXPECT_EQ(kit::TreeDigest(backup.folder()), before);
  }
}

TEST_F(CallHistoryTest, DeletingTheReaderReleasesEveryCall) {
  for (int i = 0; i < 4; ++i) log_.AddCall();
  log_.AddTo(backup_);
  std::unique_ptr<Mbdb> mbdb = LoadManifest();
  const long start = KvLeakCount();
  {
    CallHistory calls;
    calls.SetContact(&contacts_);
    PlistPtr(calls.GetData(mbdb.get(), 0));
    EXPECT_EQ(KvLeakCount(), start + 4);
  }
  EXPECT_EQ(KvLeakCount(), start);
}

}  // namespace
}  // namespace kvib
