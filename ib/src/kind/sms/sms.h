// Reader of the messages database: one conversation per chat, with its
// messages, the other party's address and, from the address book, the name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <plist/plist.h>

#include "kind/kind.h"

namespace kvib {

class Contact;

// One conversation of the chat table.
class Chat : public KvBase {
 public:
  struct ChatMessage {
    std::string country;
    std::string service;
    std::string text;
    std::string date;
    int32_t type = 0;  // non-zero for a message sent from the device
  };

  explicit Chat(int32_t chatId) : id(chatId) {}

  int32_t id;
  std::string phone;    // the other party's address; empty while no message has a handle
  std::string another;  // the other party's name; empty when the address book has none
  std::vector<ChatMessage> messages;
};

// Chats by ascending id; each entry is owned by the table's holder.
using ChatTable = std::map<int32_t, Chat*>;

class Sms : public Kind {
 public:
  // The two statements the reader runs, in this order.
  static const char* const kChatQuery;
  static const char* const kMessageQuery;

  Sms() = default;
  ~Sms() override;
  Sms(const Sms&) = delete;
  Sms& operator=(const Sms&) = delete;

  // The address book that names the other parties; not owned.
  void SetContact(Contact* contacts) { contacts_ = contacts; }

  // Every chat in ascending id, read afresh on each call; always an array.
  plist_t GetData(Mbdb* mbdb, int flag) override;

 private:
  void LoadMessages(const std::string& path, plist_t result);
  void LookUpNames();
  static void BuildPlist(const ChatTable& chats, plist_t result);
  void ClearChats();

  ChatTable chats_;
  Contact* contacts_ = nullptr;
  Mbdb* manifest_ = nullptr;
};

}  // namespace kvib
