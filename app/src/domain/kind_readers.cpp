// The kind readers of the scan: each turns one kind result of the backup
// reader (a plist array of dicts) into a list of the program's records, and
// frees the plist as soon as its texts are copied.
#include <wx/debug.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "domain/domain_ib.h"
#include "util/file_util.h"

namespace app {
namespace {

using PlistPtr = std::unique_ptr<void, decltype(&plist_free)>;

template <class R>
using TextFields = std::initializer_list<std::pair<wxString R::*, const char*>>;

wxString TextOf(plist_t dict, const char* key) { return DomainIB::PlistToString(plist_dict_get_item(dict, key)); }

// 0 for a missing node or one that is not an unsigned integer.
uint64_t UintOf(plist_t dict, const char* key) {
  plist_t node = plist_dict_get_item(dict, key);
  uint64_t value = 0;
  if (node != nullptr && plist_get_node_type(node) == PLIST_UINT) plist_get_uint_val(node, &value);
  return value;
}

// wxString has neither move assignment nor move construction: a swap hands
// over the new text without copying it.
void SetText(wxString& field, wxString&& text) { field.swap(text); }

template <class R>
void FillTexts(R& record, plist_t dict, TextFields<R> fields) {
  for (const auto& [member, key] : fields) SetText(record.*member, TextOf(dict, key));
}

// Every item of the result gives one record, whatever it holds; `fill`
// copies what it needs from the item. Whatever the query or a fill throws,
// the half-made list and the result are freed on the way out.
template <class R, class Fill>
KindList* ReadRecords(Device* device, KindCode kind, Fill fill) {
  auto list = std::make_unique<KindList>(kind);
  DataRecoveryService* service = DomainIB::Service();
  wxCHECK_MSG(service != nullptr, list.release(), "the service is bound before a scan");
  PlistPtr result(service->QueryKind(KvCheck(device)->entry, kind), &plist_free);
  if (result == nullptr || plist_get_node_type(result.get()) != PLIST_ARRAY) return list.release();
  const uint32_t count = plist_array_get_size(result.get());
  list->reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    auto record = std::make_unique<R>();
    fill(*record, plist_array_get_item(result.get(), i));
    list->Add(std::move(record));
  }
  return list.release();
}

template <class R>
KindList* ReadTexts(Device* device, KindCode kind, TextFields<R> fields) {
  return ReadRecords<R>(device, kind, [fields](R& record, plist_t item) { FillTexts(record, item, fields); });
}

// Each [label, value] pair with a non-empty string label; a value that is
// not a string gives the empty text.
void ReadProperties(Contact& contact, plist_t properties) {
  if (properties == nullptr || plist_get_node_type(properties) != PLIST_ARRAY) return;
  const uint32_t count = plist_array_get_size(properties);
  // Reserved, since growing would copy every wxString.
  contact.properties.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    plist_t pair = plist_array_get_item(properties, i);
    if (plist_get_node_type(pair) != PLIST_ARRAY) continue;
    wxString label = DomainIB::PlistToString(plist_array_get_item(pair, 0));
    if (label.empty()) continue;
    auto& property = contact.properties.emplace_back();
    SetText(property.first, std::move(label));
    SetText(property.second, DomainIB::PlistToString(plist_array_get_item(pair, 1)));
  }
}

void ReadConversation(Sms& sms, plist_t messages) {
  if (messages == nullptr || plist_get_node_type(messages) != PLIST_ARRAY) return;
  const uint32_t count = plist_array_get_size(messages);
  sms.messages.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    plist_t item = plist_array_get_item(messages, i);
    auto message = std::make_unique<Message>();
    FillTexts<Message>(*message, item,
                       {{&Message::country, "country"},
                        {&Message::service, "service"},
                        {&Message::text, "text"},
                        {&Message::date, "date"}});
    message->type = UintOf(item, "type");
    sms.messages.push_back(std::move(message));
  }
}

}  // namespace

KindList* DomainIB::ReadCallHistory(Device* device) {
  return ReadTexts<CallHistory>(device, KindCallHistory,
                                {{&CallHistory::name, "name"},
                                 {&CallHistory::address, "address"},
                                 {&CallHistory::date, "date"},
                                 {&CallHistory::type, "type"},
                                 {&CallHistory::duration, "duration"}});
}

KindList* DomainIB::ReadContacts(Device* device) {
  return ReadRecords<Contact>(device, KindContact, [](Contact& contact, plist_t item) {
    FillTexts<Contact>(contact, item,
                       {{&Contact::name, "name"},
                        {&Contact::organization, "organization"},
                        {&Contact::department, "department"},
                        {&Contact::note, "note"},
                        {&Contact::birthday, "birthday"},
                        {&Contact::jobTitle, "jobTitle"},
                        {&Contact::nickName, "nickName"},
                        {&Contact::creationDate, "creationDate"}});
    ReadProperties(contact, plist_dict_get_item(item, "properties"));
  });
}

KindList* DomainIB::ReadMessages(Device* device) {
  return ReadRecords<Sms>(device, KindSms, [](Sms& sms, plist_t item) {
    FillTexts<Sms>(sms, item, {{&Sms::phone, "phone"}, {&Sms::another, "another"}});
    ReadConversation(sms, plist_dict_get_item(item, "message"));
  });
}

KindList* DomainIB::ReadNotes(Device* device) {
  return ReadTexts<Note>(device, KindNote,
                         {{&Note::create_date, "create_date"}, {&Note::title, "title"}, {&Note::body, "body"}});
}

KindList* DomainIB::ReadSafari(Device* device) {
  return ReadTexts<SafariHistory>(
      device, KindSafari,
      {{&SafariHistory::title, "title"}, {&SafariHistory::type, "type"}, {&SafariHistory::url, "url"}});
}

KindList* DomainIB::ReadCalendar(Device* device, KindCode kind) {
  return ReadTexts<Calendar>(device, kind,
                             {{&Calendar::title, "title"},
                              {&Calendar::location, "location"},
                              {&Calendar::description, "description"},
                              {&Calendar::url, "url"},
                              {&Calendar::start_date, "start_date"},
                              {&Calendar::end_date, "end_date"},
                              {&Calendar::area, "area"},
                              {&Calendar::all_day, "all_day"},
                              {&Calendar::status, "status"}});
}

KindList* DomainIB::ReadVoiceMemos(Device* device) {
  return ReadRecords<VoiceMemos>(device, KindVoiceMemo, [](VoiceMemos& memo, plist_t item) {
    FillTexts<VoiceMemos>(memo, item,
                          {{&VoiceMemos::date, "date"},
                           {&VoiceMemos::duration, "duration"},
                           {&VoiceMemos::name, "name"},
                           {&VoiceMemos::path, "path"}});
    SetText(memo.size, FileUtil::FormatSize(UintOf(item, "size")));
  });
}

KindList* DomainIB::ReadPhotos(Device* device, KindCode kind) {
  return ReadRecords<Photo>(device, kind, [](Photo& photo, plist_t item) {
    FillTexts<Photo>(photo, item, {{&Photo::file_name, "file_name"}, {&Photo::path, "path"}});
    SetText(photo.size, FileUtil::FormatSize(UintOf(item, "size")));
  });
}

}  // namespace app
