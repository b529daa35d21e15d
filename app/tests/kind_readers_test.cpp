// The kind readers: which key fills which field, and how items that lack
// keys, hold other node types or bad UTF-8 still give their records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "domain/domain_ib.h"
#include "apptest/stand_in_service.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

class KindReaderTest : public testing::Test {
 protected:
  KindReaderTest() { device_.entry = service_.entry(); }
  ~KindReaderTest() override {
    for (plist_t result : results_) plist_free(result);
  }

  // The list that the reader of `code` makes of `result`, which the test keeps.
  KindList& Read(KindCode code, plist_t result) {
    results_.push_back(result);
    service_.SetResult(code, [result] { return plist_copy(result); });
    lists_.emplace_back(DomainIB::ReadKind(&device_, code));
    return *lists_.back();
  }

  StandInService service_;
  Device device_;
  std::vector<plist_t> results_;
  std::vector<std::unique_ptr<KindList>> lists_;
};

// A text-only kind: its keys in field order and the fields of a record.
struct TextKind {
  KindCode code;
  std::vector<const char*> keys;
  // The fields of record `index`; none when the list does not hold an R there.
  std::function<std::vector<wxString>(const KindList&, size_t)> fields;
};

template <class R, class... Members>
std::function<std::vector<wxString>(const KindList&, size_t)> FieldsOf(Members... members) {
  return [=](const KindList& list, size_t index) {
    const R* record = RecordAt<R>(list, index);
    return record != nullptr ? std::vector<wxString>{record->*members...} : std::vector<wxString>();
  };
}

const std::vector<TextKind>& TextKinds() {
  static const std::vector<TextKind> kinds = {
      {KindCallHistory,
       {"name", "address", "date", "type", "duration"},
       FieldsOf<CallHistory>(&CallHistory::name, &CallHistory::address, &CallHistory::date, &CallHistory::type,
                             &CallHistory::duration)},
      {KindNote, {"create_date", "title", "body"}, FieldsOf<Note>(&Note::create_date, &Note::title, &Note::body)},
      {KindSafari,
       {"title", "type", "url"},
       FieldsOf<SafariHistory>(&SafariHistory::title, &SafariHistory::type, &SafariHistory::url)},
      {KindReminder,
       {"title", "location", "description", "url", "start_date", "end_date", "area", "all_day", "status"},
       FieldsOf<Calendar>(&Calendar::title, &Calendar::location, &Calendar::description, &Calendar::url,
                          &Calendar::start_date, &Calendar::end_date, &Calendar::area, &Calendar::all_day,
                          &Calendar::status)},
      {KindContact,
       {"name", "organization", "department", "note", "birthday", "jobTitle", "nickName", "creationDate"},
       FieldsOf<Contact>(&Contact::name, &Contact::organization, &Contact::department, &Contact::note,
                         &Contact::birthday, &Contact::jobTitle, &Contact::nickName, &Contact::creationDate)},
      {KindSms, {"phone", "another"}, FieldsOf<Sms>(&Sms::phone, &Sms::another)},
      {KindVoiceMemo,
       {"name", "duration", "date", "path"},
       FieldsOf<VoiceMemos>(&VoiceMemos::name, &VoiceMemos::duration, &VoiceMemos::date, &VoiceMemos::path)},
      {KindPhotoStream, {"file_name", "path"}, FieldsOf<Photo>(&Photo::file_name, &Photo::path)},
  };
  return kinds;
}

TEST_F(KindReaderTest, EachKeyFillsItsFieldAndEveryItemGivesARecord) {
  for (const TextKind& kind : TextKinds()) {
    SCOPED_TRACE("kind " + std::to_string(kind.code));
    plist_t full = plist_new_dict();
    std::vector<wxString> expected;
    for (const char* key : kind.keys) {
      plist_dict_set_item(full, key, Str((std::string(key) + " text").c_str()));
      expected.push_back(wxString(key) + " text");
    }
    plist_t wrongTypes = plist_new_dict();
    for (const char* key : kind.keys) plist_dict_set_item(wrongTypes, key, plist_new_uint(7));
    KindList& list = Read(kind.code, Array({full, Dict({}), wrongTypes, Str("not a dict")}));

    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.kind(), kind.code);
    EXPECT_EQ(kind.fields(list, 0), expected);
    const std::vector<wxString> empty(kind.keys.size());
    for (size_t i = 1; i < list.size(); ++i) EXPECT_EQ(kind.fields(list, i), empty) << "item " << i;
  }
}

TEST_F(KindReaderTest, NoResultOrNoArrayGivesAnEmptyList) {
  EXPECT_TRUE(Read(KindNote, Array({})).empty());
  EXPECT_TRUE(Read(KindNote, Dict({{"title", Str("x")}})).empty());
  service_.SetResult(KindCalendar, [] { return plist_t(); });
  lists_.emplace_back(DomainIB::ReadKind(&device_, KindCalendar));
  EXPECT_TRUE(lists_.back()->empty());
}

TEST_F(KindReaderTest, BadUtf8KeepsTheRestOfTheText) {
  KindList& list = Read(KindNote, Array({Dict({{"title", Str("Caf\xC3\xA9 \xFF menu")}})}));
  EXPECT_EQ(RecordAt<Note>(list, 0)->title.ToStdWstring(), L"Caf\u00E9 \uFFFD menu");
}

TEST_F(KindReaderTest, ContactKeepsEveryLabelledPairInOrder) {
  plist_t properties = Array({
      Array({Str("mobile"), Str("+1 555 0100")}),
      Array({Str(""), Str("no label")}),
      Array({Str("mobile"), Str("+1 555 0101")}),
      Array({plist_new_uint(3), Str("label not a string")}),
      Str("not a pair"),
      Array({Str("email"), plist_new_bool(1)}),
      Array({Str("home")}),
  });
  KindList& list = Read(KindContact, Array({Dict({{"name", Str("Ann")}, {"properties", properties}}),
                                            Dict({{"properties", Dict({{"mobile", Str("x")}})}})}));
  ASSERT_EQ(list.size(), 2u);
  const std::vector<std::pair<wxString, wxString>> expected = {
      {"mobile", "+1 555 0100"}, {"mobile", "+1 555 0101"}, {"email", ""}, {"home", ""}};
  EXPECT_EQ(RecordAt<Contact>(list, 0)->properties, expected);
  EXPECT_TRUE(RecordAt<Contact>(list, 1)->properties.empty());
}

TEST_F(KindReaderTest, ConversationKeepsItsMessagesInOrder) {
  plist_t messages = Array({
      Dict({{"country", Str("us")}, {"service", Str("SMS")}, {"text", Str("Hi")}, {"date", Str("2011-03-13")},
            {"type", plist_new_uint(1)}}),
      Dict({{"text", Str("no type")}}),
      Dict({{"type", Str("1")}}),
      Dict({{"type", plist_new_uint(uint64_t(1) << 32)}}),
  });
  KindList& list = Read(KindSms, Array({Dict({{"phone", Str("+15555550100")}, {"message", messages}}),
                                        Dict({{"phone", Str("+15555550199")}})}));
  ASSERT_EQ(list.size(), 2u);
  const Sms& sms = *RecordAt<Sms>(list, 0);
  ASSERT_EQ(sms.messages.size(), 4u);
  const Message& first = *sms.messages[0];
  EXPECT_EQ(std::vector<wxString>({first.country, first.service, first.text, first.date}),
            std::vector<wxString>({"us", "SMS", "Hi", "2011-03-13"}));
  EXPECT_EQ(first.type, 1u);
  EXPECT_EQ(sms.messages[1]->text, "no type");
  EXPECT_EQ(sms.messages[1]->type, 0u);
  EXPECT_EQ(sms.messages[2]->type, 0u);  // not an integer
  EXPECT_EQ(sms.messages[3]->type, uint64_t(1) << 32);
  EXPECT_TRUE(RecordAt<Sms>(list, 1)->messages.empty());
}

TEST_F(KindReaderTest, MediaSizesAreSizeTexts) {
  auto sized = [](plist_t size) { return Array({Dict({{"size", size}}), Dict({})}); };
  KindList& memos = Read(KindVoiceMemo, sized(plist_new_uint(1536)));
  EXPECT_EQ(RecordAt<VoiceMemos>(memos, 0)->size, "1.5 KB");
  EXPECT_EQ(RecordAt<VoiceMemos>(memos, 1)->size, "0.0 B");
  for (KindCode code : {KindCameraRoll, KindPhotoStream}) {
    KindList& photos = Read(code, sized(plist_new_uint(3 * 1048576)));
    EXPECT_EQ(RecordAt<Photo>(photos, 0)->size, "3.0 MB");
    EXPECT_EQ(RecordAt<Photo>(photos, 1)->size, "0.0 B");
    EXPECT_EQ(RecordAt<Photo>(photos, 0)->thumbnail, nullptr);
  }
}

}  // namespace
}  // namespace app
