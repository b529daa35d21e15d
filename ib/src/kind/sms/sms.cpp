// The messages reader: chats and their messages from the backed-up sms.db.
#define KV_TRACKED_DELETE
#include "kind/sms/sms.h"

#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kind/contact/contact.h"
#include "kv_track.h"

namespace kvib {

const char* const Sms::kChatQuery = "select rowid from chat";

// Each message once under the chat that lists it, in date order; a message
// without a handle (sent into a group chat) is kept with NULL handle columns.
const char* const Sms::kMessageQuery =
    "select cmj.chat_id, h.country, h.service, h.uncanonicalized_id, h.id, m.text, m.date, m.is_from_me"
    " from message m join chat_message_join cmj on cmj.message_id = m.ROWID"
    " left join handle h on h.ROWID = m.handle_id"
    " order by cmj.chat_id, m.date, m.ROWID";

namespace {

constexpr char kSource[] = "src/kind/sms/sms";
constexpr char kSmsPath[] = "Library/SMS/sms.db";

enum MessageColumn { kChatId, kCountry, kService, kUncanonicalizedId, kCanonicalId, kText, kDate, kIsFromMe };

// A chat id column; nullopt for NULL or a value that is no 32-bit id, so
// that two row ids never share one chat.
std::optional<int32_t> ChatId(const Row& row, int column) {
  const std::optional<int64_t> value = row.Integer(column);
  if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*value);
}

// The handle's address as the user typed it, else its canonical form.
std::string HandleAddress(const Row& row) {
  const char* typed = row.Text(kUncanonicalizedId);
  return ToStdString(typed != nullptr && *typed != '\0' ? typed : row.Text(kCanonicalId));
}

void ChatRowCallback(ChatTable& chats, const Row& row) {
  const std::optional<int32_t> id = ChatId(row, 0);
  if (!id) return;
  // Should the allocation throw, the query fails and an emptied slot is only
  // ever cleared, never read.
  Chat*& slot = chats[*id];
  kvDELETE(kSource, __LINE__, slot);  // a repeated row id: the later row wins
  slot = kvNEW(kSource, __LINE__, new Chat(*id));
}

void MessageRowCallback(ChatTable& chats, const Row& row) {
  const std::optional<int32_t> id = ChatId(row, kChatId);
  if (!id) return;
  const auto found = chats.find(*id);
  if (found == chats.end()) return;
  Chat* chat = KvCheck(found->second);

  Chat::ChatMessage message;
  message.country = row.String(kCountry);
  message.service = row.String(kService);
  if (chat->phone.empty()) chat->phone = HandleAddress(row);
  message.text = row.String(kText);
  message.date = row.AppleTime(kDate);
  message.type = static_cast<int32_t>(row.Integer(kIsFromMe).value_or(0));
  chat->messages.push_back(std::move(message));
}

// A signed 32-bit value as an unsigned node, widened with its sign.
plist_t SignedNode(int32_t value) { return plist_new_uint(static_cast<uint64_t>(static_cast<int64_t>(value))); }

plist_t MessagesNode(const std::vector<Chat::ChatMessage>& messages) {
  plist_t array = plist_new_array();
  for (const Chat::ChatMessage& message : messages) {
    plist_t dict = plist_new_dict();
    plist_array_append_item(array, dict);
    DictSetString(dict, "country", message.country);
    DictSetString(dict, "service", message.service);
    DictSetString(dict, "text", message.text);
    DictSetString(dict, "date", message.date);
    plist_dict_set_item(dict, "type", SignedNode(message.type));
  }
  return array;
}

}  // namespace

Sms::~Sms() { ClearChats(); }

plist_t Sms::GetData(Mbdb* mbdb, int /*flag*/) {
  PlistPtr result(plist_new_array());
  manifest_ = mbdb;
  try {
    // Chats of an earlier read never linger into this one.
    ClearChats();
    const std::string path = FindSourceFile(mbdb, kSmsPath);
    if (!path.empty()) LoadMessages(path, result.get());
  } catch (const std::exception&) {
    // Out of memory part-way: report nothing rather than part of a chat.
    result.reset(plist_new_array());
  }
  return result.release();
}

void Sms::LoadMessages(const std::string& path, plist_t result) {
  SqliteDb db = OpenReadOnly(path);
  if (!db) return;
  if (!RunQuery(db.get(), kChatQuery, [this](const Row& row) { ChatRowCallback(chats_, row); })) return;
  if (!RunQuery(db.get(), kMessageQuery, [this](const Row& row) { MessageRowCallback(chats_, row); })) return;
  LookUpNames();
  BuildPlist(chats_, result);
}

void Sms::LookUpNames() {
  if (contacts_ == nullptr) return;
  contacts_->BeginLookups();
  for (const auto& entry : chats_) {
    Chat* chat = KvCheck(entry.second);
    const char* name = KvCheck(contacts_)->FindNameByPhone(manifest_, chat->phone.c_str());
    if (name != nullptr && chat->another.empty()) chat->another = name;
  }
}

void Sms::BuildPlist(const ChatTable& chats, plist_t result) {
  for (const auto& entry : chats) {
    const Chat* chat = KvCheck(entry.second);
    plist_t dict = plist_new_dict();
    plist_array_append_item(result, dict);
    plist_dict_set_item(dict, "id", SignedNode(chat->id));
    DictSetString(dict, "phone", chat->phone);
    DictSetString(dict, "another", chat->another);
    if (!chat->messages.empty()) plist_dict_set_item(dict, "message", MessagesNode(chat->messages));
  }
}

void Sms::ClearChats() {
  for (auto& entry : chats_) kvDELETE(kSource, __LINE__, entry.second);
  chats_.clear();
}

}  // namespace kvib
