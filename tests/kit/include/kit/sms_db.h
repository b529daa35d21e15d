// Builder of a device's messages database (sms.db): chats, handles, messages
// and the tables that join them, as SQL text for Backup::AddDatabase.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/backup_kit.h"

namespace kit {

// Where a backup keeps the messages database.
extern const char kSmsDomain[];
extern const char kSmsPath[];

// Rows of the tables; an unset value is written as NULL.
struct SmsChat {
  std::optional<std::string> chatIdentifier = "+15555550100";
  std::optional<std::string> serviceName = "SMS";
};

// (id, service) is unique, as on the device.
struct SmsHandle {
  std::optional<std::string> id = "+15555550100";
  std::optional<std::string> country = "us";
  std::optional<std::string> service = "SMS";
  std::optional<std::string> uncanonicalizedId;
};

struct SmsMessage {
  std::optional<std::string> text = "Hello";
  std::optional<int64_t> handleId = 0;  // 0: no handle, as for a message sent into a group chat
  std::optional<double> date = 0;       // seconds since 2001-01-01 00:00:00 UTC
  std::optional<int64_t> isFromMe = 0;
  std::optional<std::string> service = "SMS";
};

// The ROWIDs of a one-to-one chat and of the other person's handle.
struct SmsDirectChat {
  int64_t chatId;
  int64_t handleId;
};

class SmsDb {
 public:
  // Each Add returns the new row's ROWID: 1, 2, ... per table, in the order added.
  int64_t AddChat(const SmsChat& chat = {});
  int64_t AddHandle(const SmsHandle& handle = {});
  // A message that no chat lists yet.
  int64_t AddMessage(const SmsMessage& message);
  // A message listed in `chatId`.
  int64_t AddMessage(int64_t chatId, const SmsMessage& message);

  // A chat with one other person: the chat, the person's handle, and the
  // handle made a member of the chat.
  SmsDirectChat AddDirectChat(const SmsChat& chat, const SmsHandle& handle);
  // The same with `number` as the chat's identifier and the handle's id.
  SmsDirectChat AddDirectChat(const std::string& number);

  // Lists a message in a chat (chat_message_join).
  void JoinMessage(int64_t chatId, int64_t messageId);
  // Makes a handle a member of a chat (chat_handle_join).
  void JoinHandle(int64_t chatId, int64_t handleId);

  // The schema and every row, inserted in one transaction.
  std::string Sql() const;

  // Adds the database to `backup` under kSmsDomain and kSmsPath; returns the
  // file's full path.
  std::string AddTo(Backup& backup, Journal journal = Journal::Rollback) const;

 private:
  // Each row as its VALUES tuple, ready for a multi-row INSERT.
  std::vector<std::string> chats_;
  std::vector<std::string> handles_;
  std::vector<std::string> messages_;
  std::vector<std::string> messageJoins_;
  std::vector<std::string> handleJoins_;
};

}  // namespace kit
