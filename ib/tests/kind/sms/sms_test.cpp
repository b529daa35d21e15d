// Conversations of the messages reader: which messages a chat lists, in what
// order, its phone, and the values of each message.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sms_fixture.h"

namespace kvib {
namespace {

using kit::SmsHandle;
using kit::SmsMessage;

SmsMessage Message(const std::string& text, int64_t handleId, double date, int64_t isFromMe = 0) {
  SmsMessage message;
  message.text = text;
  message.handleId = handleId;
  message.date = date;
  message.isFromMe = isFromMe;
  return message;
}

SmsHandle Handle(const std::string& id, const std::string& country, const std::string& service) {
  SmsHandle handle;
  handle.id = id;
  handle.country = country;
  handle.service = service;
  return handle;
}

TEST_F(SmsTest, GroupChatListsEveryMessageWithItsHandleAndAQuietChatHasNoMessageKey) {
  const int64_t group = db_.AddChat();
  db_.AddChat();
  const int64_t ann = db_.AddHandle(Handle("+81312345678", "jp", "SMS"));
  const int64_t bob = db_.AddHandle(Handle("bob@example.com", "us", "iMessage"));
  db_.JoinHandle(group, ann);
  db_.JoinHandle(group, bob);
  db_.AddMessage(group, Message("hi all", 0, 0, 1));  // sent into the group: no handle
  db_.AddMessage(group, Message("hi", ann, 60));
  db_.AddMessage(group, Message("yo", bob, 86400));

  PlistPtr result = ReadDb();

  EXPECT_EQ(kit::PlistText(result.get()),
            "[{\"id\":1,\"phone\":\"+81312345678\",\"another\":\"\",\"message\":["
            "{\"country\":\"\",\"service\":\"\",\"text\":\"hi all\",\"date\":\"2001-01-01 09:00:00\",\"type\":1},"
            "{\"country\":\"jp\",\"service\":\"SMS\",\"text\":\"hi\",\"date\":\"2001-01-01 09:01:00\",\"type\":0},"
            "{\"country\":\"us\",\"service\":\"iMessage\",\"text\":\"yo\",\"date\":\"2001-01-02 09:00:00\","
            "\"type\":0}]},"
            "{\"id\":2,\"phone\":\"\",\"another\":\"\"}]");
}

TEST_F(SmsTest, MessagesFollowChatMessageJoinOnlyAndAreNeverMerged) {
  const int64_t first = db_.AddChat();
  const int64_t second = db_.AddChat();
  const int64_t third = db_.AddChat();
  const int64_t ann = db_.AddHandle();
  // Ann takes part in every chat, but her message is listed in two of them.
  for (int64_t chat : {first, second, third}) db_.JoinHandle(chat, ann);
  const int64_t shared = db_.AddMessage(first, Message("shared", ann, 10));
  db_.JoinMessage(second, shared);
  db_.AddMessage(first, Message("again", ann, 20));
  db_.AddMessage(first, Message("again", ann, 20));
  db_.AddMessage(Message("in no chat", ann, 30));

  PlistPtr result = ReadDb();

  ASSERT_EQ(plist_array_get_size(result.get()), 3u);
  EXPECT_EQ(TextsOf(ChatAt(result, 0)), (std::vector<std::string>{"shared", "again", "again"}));
  EXPECT_EQ(TextsOf(ChatAt(result, 1)), (std::vector<std::string>{"shared"}));
  EXPECT_EQ(plist_dict_get_item(ChatAt(result, 2), "message"), nullptr);
}

TEST_F(SmsTest, EachChatListsItsMessagesByDateThenRowIdWithoutDateFirst) {
  const int64_t first = db_.AddChat();
  const int64_t second = db_.AddChat();
  SmsMessage undated = Message("undated", 0, 0);
  undated.date = std::nullopt;
  db_.AddMessage(first, Message("late", 0, 50));
  db_.AddMessage(second, Message("other", 0, 1));
  db_.AddMessage(first, undated);
  db_.AddMessage(first, Message("early a", 0, 10));
  db_.AddMessage(first, Message("early b", 0, 10));

  PlistPtr result = ReadDb();

  EXPECT_EQ(TextsOf(ChatAt(result, 0)), (std::vector<std::string>{"undated", "early a", "early b", "late"}));
  EXPECT_EQ(TextsOf(ChatAt(result, 1)), (std::vector<std::string>{"other"}));
}

TEST_F(SmsTest, PhoneIsTheAddressOfTheFirstMessageThatHasAHandle) {
  struct Case {
    const char* name;
    std::optional<std::string> uncanonicalizedId;
    std::optional<std::string> id;
    std::string phone;
  };
  const std::vector<Case> cases = {
      {"typed address", "(555) 010-0001", "+15550100001", "(555) 010-0001"},
      {"NULL typed address", std::nullopt, "+15550100002", "+15550100002"},
      {"empty typed address", "", "+15550100003", "+15550100003"},
      {"handle without address: the next one", std::nullopt, std::nullopt, "+15550199999"},
  };
  SmsHandle later = Handle("+15550199999", "us", "SMS");
  const int64_t laterId = db_.AddHandle(later);
  for (const Case& c : cases) {
    const int64_t chat = db_.AddChat();
    SmsHandle handle = Handle("", "us", "SMS");
    handle.id = c.id;
    handle.uncanonicalizedId = c.uncanonicalizedId;
    handle.service = c.name;  // keeps (id, service) unique
    db_.AddMessage(chat, Message("sent", 0, 1, 1));
    db_.AddMessage(chat, Message("dangling handle", 999, 2));
    db_.AddMessage(chat, Message("first with handle", db_.AddHandle(handle), 3));
    db_.AddMessage(chat, Message("later", laterId, 4));
  }

  PlistPtr result = ReadDb();

  const Rows chats = kit::DictRows(result.get());
  ASSERT_EQ(chats.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(chats[i].at("phone"), cases[i].phone) << cases[i].name;
  }
}

TEST_F(SmsTest, ColumnValuesAndNullsBecomeTextsAndSignedTypes) {
  struct Case {
    const char* name;
    std::function<void(SmsMessage&, SmsHandle&)> change;
    std::map<std::string, std::string> expected;
  };
  const std::map<std::string, std::string> plain = {
      {"country", "jp"}, {"service", "SMS"}, {"text", "t"}, {"date", "2001-01-01 09:00:10"}, {"type", "0"}};
  auto with = [&plain](std::map<std::string, std::string> changes) {
    std::map<std::string, std::string> row = plain;
    for (const auto& change : changes) row[change.first] = change.second;
    return row;
  };
  const uint64_t minusOne = UINT64_MAX;
  const std::vector<Case> cases = {
      {"plain", [](SmsMessage&, SmsHandle&) {}, plain},
      {"NULL country", [](SmsMessage&, SmsHandle& h) { h.country = std::nullopt; }, with({{"country", ""}})},
      {"NULL service", [](SmsMessage&, SmsHandle& h) { h.service = std::nullopt; }, with({{"service", ""}})},
      {"NULL handle id", [](SmsMessage& m, SmsHandle&) { m.handleId = std::nullopt; },
       with({{"country", ""}, {"service", ""}})},
      {"NULL text", [](SmsMessage& m, SmsHandle&) { m.text = std::nullopt; }, with({{"text", ""}})},
      {"NULL date", [](SmsMessage& m, SmsHandle&) { m.date = std::nullopt; }, with({{"date", ""}})},
      {"fraction cut", [](SmsMessage& m, SmsHandle&) { m.date = 10.9; }, plain},
      {"before 2001", [](SmsMessage& m, SmsHandle&) { m.date = -1; }, with({{"date", "2001-01-01 08:59:59"}})},
      {"NULL is_from_me", [](SmsMessage& m, SmsHandle&) { m.isFromMe = std::nullopt; }, plain},
      {"sent", [](SmsMessage& m, SmsHandle&) { m.isFromMe = 1; }, with({{"type", "1"}})},
      {"negative flag", [](SmsMessage& m, SmsHandle&) { m.isFromMe = -1; },
       with({{"type", std::to_string(minusOne)}})},
  };
  for (const Case& c : cases) {
    SmsHandle handle = Handle(c.name, "jp", "SMS");
    SmsMessage message = Message("t", 0, 10);
    c.change(message, handle);
    if (message.handleId == 0) message.handleId = db_.AddHandle(handle);
    db_.AddMessage(db_.AddChat(), message);
  }

  PlistPtr result = ReadDb();

  ASSERT_EQ(plist_array_get_size(result.get()), cases.size());
  for (uint32_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(MessagesOf(ChatAt(result, i)), Rows{cases[i].expected}) << cases[i].name;
  }
}

}  // namespace
}  // namespace kvib
