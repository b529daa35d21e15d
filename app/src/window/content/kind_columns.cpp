// The eight list layouts, each a table of columns over the fields of the
// kind's record class.
#include "window/content/kind_columns.h"

#include <wx/intl.h>

#include <algorithm>
#include <array>
#include <initializer_list>

#include "kv_ib.h"
#include "window/content/kind_records.h"

namespace app {
namespace {

// A column that shows a text field of the record, or, without one, the same
// translated text in every row.
template <class T>
struct Field {
  KindColumn column;
  const wxString T::*member;
  const char* text = nullptr;
};

template <class T>
class FieldLayout : public KindLayout {
 public:
  FieldLayout(std::initializer_list<Field<T>> fields, int narrowed_width = 0)
      : KindLayout(Columns(fields), narrowed_width), fields_(fields) {}

  const wxString& Value(const KindList& list, size_t row, size_t col) const override {
    static const wxString empty;
    if (col >= fields_.size()) return empty;
    const Field<T>& field = fields_[col];
    // The lookup keeps the texts it hands out.
    if (field.member == nullptr) return wxGetTranslation(field.text);
    const T* record = KindRecord<T>(list, row);
    return record != nullptr ? record->*field.member : empty;
  }

 private:
  static std::vector<KindColumn> Columns(std::initializer_list<Field<T>> fields) {
    std::vector<KindColumn> columns;
    for (const Field<T>& field : fields) columns.push_back(field.column);
    return columns;
  }

  std::vector<Field<T>> fields_;
};

// Messages shows its conversations in this width, left of the chat view.
constexpr int kConversationsWidth = 280;

const FieldLayout<CallHistory> kCallHistory({
    {{"Name", 140, false}, &CallHistory::name},
    {{"Phone Number", 150, false}, &CallHistory::address},
    {{"Date Time", 130, false}, &CallHistory::date},
    {{"Type", 100, false}, &CallHistory::type},
    {{"Duration", 102, false}, &CallHistory::duration},
});

const FieldLayout<Contact> kContacts({
    {{"Name", 140, false}, &Contact::name},
    {{"Organization", 100, false}, &Contact::organization},
    {{"Department", 130, false}, &Contact::department},
    {{"Note", 140, false}, &Contact::note},
    {{"Birthday", 100, false}, &Contact::birthday},
    {{"Job Title", 100, false}, &Contact::jobTitle},
    {{"Nick Name", 100, false}, &Contact::nickName},
    {{"Create Date", 140, false}, &Contact::creationDate},
    {{"Others", 100, false}, nullptr, "..."},
});

const FieldLayout<Sms> kMessages(
    {
        {{"Name", 140, false}, &Sms::another},
        // The title as the program has always shown it.
        {{"Photo Number", 140, false}, &Sms::phone},
    },
    kConversationsWidth);

const FieldLayout<Note> kNotes({
    {{"Date Time", 144, false}, &Note::create_date},
    {{"Title", 200, false}, &Note::title},
    {{"Contents", 344, true}, &Note::body},
});

const FieldLayout<SafariHistory> kSafari({
    {{"Title", 260, false}, &SafariHistory::title},
    {{"Type", 80, false}, &SafariHistory::type},
    {{"Url", 344, true}, &SafariHistory::url},
});

const FieldLayout<Calendar> kCalendar({
    {{"Title", 140, false}, &Calendar::title},
    {{"Location", 100, false}, &Calendar::location},
    {{"Description", 130, false}, &Calendar::description},
    {{"Url", 150, false}, &Calendar::url},
    {{"Start Date Time", 140, false}, &Calendar::start_date},
    {{"End Date Time", 140, false}, &Calendar::end_date},
    {{"Area", 102, false}, &Calendar::area},
    {{"All Day", 102, false}, &Calendar::all_day},
});

const FieldLayout<Calendar> kReminders({
    {{"Title", 140, false}, &Calendar::title},
    {{"Location", 100, false}, &Calendar::location},
    {{"Description", 130, false}, &Calendar::description},
    // The title as the program has always shown it.
    {{"Staus", 102, false}, &Calendar::status},
    {{"Start Date Time", 140, false}, &Calendar::start_date},
    {{"Area", 102, false}, &Calendar::area},
});

// The path is what the export copies; users need not see it.
const FieldLayout<VoiceMemos> kVoiceMemos({
    {{"Name", 380, true}, &VoiceMemos::name},
    {{"Date Time", 150, false}, &VoiceMemos::date},
    {{"Duration", 130, false}, &VoiceMemos::duration},
    {{"Size", 100, false}, &VoiceMemos::size},
    {{"Path", 0, false}, &VoiceMemos::path},
});

constexpr std::array<const char*, 10> kLabels = {
    "Call History", "Contacts", "Messages", "Notes", "Safari", "Calendar", "Reminders", "Voice Memos",
    "Camera Roll",  "Photos",
};
static_assert(KindPhotoStream + 1 == kLabels.size(), "one label per kind code");

}  // namespace

int KindColumn::WidthIn(int grid_width) const { return fills ? std::max(1, grid_width - width) : width; }

const KindLayout* LayoutOf(int kind) {
  switch (kind) {
    case KindCallHistory:
      return &kCallHistory;
    case KindContact:
      return &kContacts;
    case KindSms:
      return &kMessages;
    case KindNote:
      return &kNotes;
    case KindSafari:
      return &kSafari;
    case KindCalendar:
      return &kCalendar;
    case KindReminder:
      return &kReminders;
    case KindVoiceMemo:
      return &kVoiceMemos;
    default:
      return nullptr;
  }
}

wxString KindLabel(int kind) { return kind >= 0 && size_t(kind) < kLabels.size() ? kLabels[kind] : ""; }

}  // namespace app
