// The messages reader's sources: missing, broken or foreign databases, names
// from the address book, reading again, and leaving the backup untouched.
#include <functional>
#include <string>
#include <vector>

#include "kit/contact_db.h"
#include "kv_track.h"
#include "sms_fixture.h"

namespace kvib {
namespace {

// Adds one chat with one message ("hello") to `db`.
void AddGreeting(kit::SmsDb& db) {
  kit::SmsMessage message;
  message.text = "hello";
  db.AddMessage(db.AddChat(), message);
}

TEST_F(SmsTest, WithoutAReadableMessagesDatabaseTheResultIsAnEmptyArray) {
  using kit::kSmsDomain;
  using kit::kSmsPath;
  struct Case {
    const char* name;
    std::function<void(kit::Backup&)> add;
  };
  const std::vector<Case> cases = {
      {"no record", [](kit::Backup& b) { b.AddFile(kSmsDomain, "Library/SMS/other.db", "x"); }},
      {"record without file",
       [](kit::Backup& b) {
         kit::ManifestRecord record;
         record.domain = kSmsDomain;
         record.path = kSmsPath;
         b.AddRecord(record);
       }},
      {"not SQLite", [](kit::Backup& b) { b.AddFile(kSmsDomain, kSmsPath, std::string(4096, 'x')); }},
      {"empty file", [](kit::Backup& b) { b.AddFile(kSmsDomain, kSmsPath, ""); }},
      {"no chat table",
       [](kit::Backup& b) { b.AddDatabase(kSmsDomain, kSmsPath, "CREATE TABLE message (ROWID INTEGER PRIMARY KEY);"); }},
      // The chats are read, but a message query that fails adds nothing.
      {"no chat_message_join",
       [](kit::Backup& b) {
         b.AddDatabase(kSmsDomain, kSmsPath,
                       "CREATE TABLE chat (ROWID INTEGER PRIMARY KEY); INSERT INTO chat VALUES (1);"
                       "CREATE TABLE handle (ROWID INTEGER PRIMARY KEY, id TEXT, country TEXT, service TEXT,"
                       " uncanonicalized_id TEXT);"
                       "CREATE TABLE message (ROWID INTEGER PRIMARY KEY, text TEXT, handle_id INTEGER,"
                       " date INTEGER, is_from_me INTEGER);"
                       "CREATE TABLE chat_handle_join (chat_id INTEGER, handle_id INTEGER);");
       }},
  };
  for (const Case& c : cases) {
    kit::Backup& backup = root_.AddBackup(c.name);
    c.add(backup);
    const std::unique_ptr<Mbdb> mbdb = LoadWrittenManifest(backup);

    PlistPtr result(sms_.GetData(mbdb.get(), 0));

    ASSERT_NE(result, nullptr) << c.name;
    EXPECT_EQ(kit::PlistText(result.get()), "[]") << c.name;
  }
}

// Adds a chat whose one message comes from a new handle of that address.
void AddChatWith(kit::SmsDb& db, const std::string& address) {
  kit::SmsHandle handle;
  handle.id = address;
  kit::SmsMessage message;
  message.handleId = db.AddHandle(handle);
  db.AddMessage(db.AddChat(), message);
}

TEST_F(SmsTest, AnotherIsTheNameThatTheAddressBookGivesThePhone) {
  AddChatWith(db_, "+15550100001");
  AddChatWith(db_, "bob@example.com");
  AddChatWith(db_, "+15550100009");
  db_.AddChat();
  db_.AddTo(backup_);
  const std::vector<std::string> none = {"", "", "", ""};
  auto others = [](const PlistPtr& result) {
    std::vector<std::string> names;
    for (const auto& chat : kit::DictRows(result.get())) names.push_back(chat.at("another"));
    return names;
  };
  EXPECT_EQ(others(Read()), none) << "no address book yet";

  // A later read looks again, as the address book may have come since.
  kit::ContactDb book;
  book.AddValue(book.AddPerson(), "_$!<Mobile>!$_", "+15550100001");
  kit::ContactPerson bob;
  bob.first = "Bob";
  bob.last = std::nullopt;
  book.AddValue(book.AddPerson(bob), "_$!<Home>!$_", "bob@example.com", kit::kEmailProperty);
  book.AddTo(backup_);

  EXPECT_EQ(others(Read()), (std::vector<std::string>{"Ann Lee", "Bob", "", ""}));
}

TEST_F(SmsTest, EachReadIsFreshAndNoChatOutlivesItsRead) {
  for (int i = 0; i < 3; ++i) AddGreeting(db_);
  const std::string file = db_.AddTo(backup_);
  std::unique_ptr<Mbdb> mbdb = LoadManifest();
  const long trackedBefore = KvLeakCount();
  {
    Sms sms;
    sms.SetContact(&contacts_);
    PlistPtr first(sms.GetData(mbdb.get(), 0));
    PlistPtr second(sms.GetData(mbdb.get(), 0));
    EXPECT_NE(first, second);
    EXPECT_EQ(kit::PlistText(first.get()), kit::PlistText(second.get()));
    EXPECT_EQ(plist_array_get_size(second.get()), 3u);
    EXPECT_EQ(KvLeakCount(), trackedBefore + 3);

    // The same file, now holding a single chat.
    kit::SmsDb smaller;
    smaller.AddChat();
    kit::WriteSqlite(file, smaller.Sql());
    PlistPtr third(sms.GetData(mbdb.get(), 0));
    EXPECT_EQ(kit::PlistText(third.get()), "[{\"id\":1,\"phone\":\"\",\"another\":\"\"}]");
    EXPECT_EQ(KvLeakCount(), trackedBefore + 1);
  }
  EXPECT_EQ(KvLeakCount(), trackedBefore);
}

TEST_F(SmsTest, ReadingAWalDatabaseLeavesTheBackupByteIdentical) {
  AddGreeting(db_);
  db_.AddTo(backup_, kit::Journal::Wal);
  std::unique_ptr<Mbdb> mbdb = LoadManifest();
  const std::string before = kit::TreeDigest(root_.dataHome());

  PlistPtr result(sms_.GetData(mbdb.get(), 0));

  EXPECT_EQ(TextsOf(ChatAt(result, 0)), std::vector<std::string>{"hello"});
  EXPECT_EQ(kit::TreeDigest(root_.dataHome()), before);
}

}  // namespace
}  // namespace kvib
