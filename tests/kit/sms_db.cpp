// The messages database builder: the device's schema, as far as the reader
// uses it plus a few columns it does not, and rows as multi-row INSERT text.
#include "kit/sms_db.h"

#include "kit/sql_text.h"

namespace kit {

const char kSmsDomain[] = "HomeDomain";
const char kSmsPath[] = "Library/SMS/sms.db";

namespace {

constexpr char kSchema[] =
    "CREATE TABLE chat (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT UNIQUE NOT NULL,"
    " style INTEGER, state INTEGER, account_id TEXT, properties BLOB, chat_identifier TEXT,"
    " service_name TEXT, room_name TEXT, display_name TEXT, is_archived INTEGER DEFAULT 0);\n"
    "CREATE TABLE handle (ROWID INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, id TEXT, country TEXT,"
    " service TEXT, uncanonicalized_id TEXT, UNIQUE (id, service));\n"
    "CREATE TABLE message (ROWID INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT UNIQUE NOT NULL,"
    " text TEXT, replace INTEGER DEFAULT 0, service_center TEXT, handle_id INTEGER DEFAULT 0,"
    " subject TEXT, country TEXT, attributedBody BLOB, version INTEGER DEFAULT 0,"
    " type INTEGER DEFAULT 0, service TEXT, account TEXT, error INTEGER DEFAULT 0, date INTEGER,"
    " date_read INTEGER, date_delivered INTEGER, is_delivered INTEGER DEFAULT 0,"
    " is_from_me INTEGER DEFAULT 0, is_read INTEGER DEFAULT 0, cache_has_attachments INTEGER DEFAULT 0);\n"
    "CREATE TABLE chat_message_join (chat_id INTEGER REFERENCES chat (ROWID) ON DELETE CASCADE,"
    " message_id INTEGER REFERENCES message (ROWID) ON DELETE CASCADE, PRIMARY KEY (chat_id, message_id));\n"
    "CREATE TABLE chat_handle_join (chat_id INTEGER REFERENCES chat (ROWID) ON DELETE CASCADE,"
    " handle_id INTEGER REFERENCES handle (ROWID) ON DELETE CASCADE, UNIQUE (chat_id, handle_id));\n"
    "CREATE INDEX chat_message_join_idx_message_id ON chat_message_join (message_id);\n"
    "CREATE INDEX message_idx_handle ON message (handle_id, date);\n";

std::string Id(int64_t id) { return std::to_string(id); }

std::string Guid(const char* kind, int64_t id) { return SqlLiteral(std::string(kind) + "-guid-" + Id(id)); }

// The row id that the next row of `rows` gets.
int64_t NextId(const std::vector<std::string>& rows) { return static_cast<int64_t>(rows.size()) + 1; }

}  // namespace

int64_t SmsDb::AddChat(const SmsChat& chat) {
  const int64_t id = NextId(chats_);
  chats_.push_back(
      SqlRow({Id(id), Guid("chat", id), SqlLiteral(chat.chatIdentifier), SqlLiteral(chat.serviceName)}));
  return id;
}

int64_t SmsDb::AddHandle(const SmsHandle& handle) {
  const int64_t id = NextId(handles_);
  handles_.push_back(SqlRow({Id(id), SqlLiteral(handle.id), SqlLiteral(handle.country), SqlLiteral(handle.service),
                            SqlLiteral(handle.uncanonicalizedId)}));
  return id;
}

int64_t SmsDb::AddMessage(const SmsMessage& message) {
  const int64_t id = NextId(messages_);
  messages_.push_back(SqlRow({Id(id), Guid("message", id), SqlLiteral(message.text), SqlLiteral(message.handleId),
                             SqlLiteral(message.date), SqlLiteral(message.isFromMe), SqlLiteral(message.service)}));
  return id;
}

int64_t SmsDb::AddMessage(int64_t chatId, const SmsMessage& message) {
  const int64_t id = AddMessage(message);
  JoinMessage(chatId, id);
  return id;
}

SmsDirectChat SmsDb::AddDirectChat(const SmsChat& chat, const SmsHandle& handle) {
  const int64_t chatId = AddChat(chat);
  const int64_t handleId = AddHandle(handle);
  JoinHandle(chatId, handleId);
  return {chatId, handleId};
}

SmsDirectChat SmsDb::AddDirectChat(const std::string& number) {
  SmsChat chat;
  chat.chatIdentifier = number;
  SmsHandle handle;
  handle.id = number;
  return AddDirectChat(chat, handle);
}

void SmsDb::JoinMessage(int64_t chatId, int64_t messageId) {
  messageJoins_.push_back(SqlRow({Id(chatId), Id(messageId)}));
}

void SmsDb::JoinHandle(int64_t chatId, int64_t handleId) {
  handleJoins_.push_back(SqlRow({Id(chatId), Id(handleId)}));
}

std::string SmsDb::Sql() const {
  std::string rows;
  AppendInserts(rows, "INSERT INTO chat (ROWID, guid, chat_identifier, service_name)", chats_);
  AppendInserts(rows, "INSERT INTO handle (ROWID, id, country, service, uncanonicalized_id)", handles_);
  AppendInserts(rows, "INSERT INTO message (ROWID, guid, text, handle_id, date, is_from_me, service)", messages_);
  AppendInserts(rows, "INSERT INTO chat_message_join (chat_id, message_id)", messageJoins_);
  AppendInserts(rows, "INSERT INTO chat_handle_join (chat_id, handle_id)", handleJoins_);
  return InTransaction(kSchema, rows);
}

std::string SmsDb::AddTo(Backup& backup, Journal journal) const {
  return backup.AddDatabase(kSmsDomain, kSmsPath, Sql(), journal);
}

}  // namespace kit
