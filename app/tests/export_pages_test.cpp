// The page of each text kind, read back cell by cell: header row, item rows
// with their numbers and further rows, page name and title, data that stays
// inside its script whatever the records hold, and a page name that the
// folder holds already left to its file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "domain/domain_export.h"
#include "export_test_kit.h"
#include "kit/backup_kit.h"
#include "util/app_util.h"
#include "util/utf8.h"

namespace app {
namespace {

template <class Record>
Record& Append(KindList& list) {
  return *list.Add(std::make_unique<Record>());
}

wxString U(const char* utf8) { return FromUtf8(utf8); }

KindList Calls() {
  KindList list(KindCallHistory);
  for (const char* name : {"Ann Lee", "Bo", ""}) {
    CallHistory& call = Append<CallHistory>(list);
    call.name = U(name);
    call.address = U(name[0] == '\0' ? "911" : "+1 555 0100");
    call.date = U("2013-05-07 12:00:00");
    call.type = U("Outgoing");
    call.duration = U("00:01:05");
  }
  return list;
}

KindList Contacts() {
  KindList list(KindContact);
  for (int i = 0; i < 8; ++i) Append<Contact>(list).name = wxString::Format("C%d", i);
  Contact& full = *RecordAt<Contact>(list, 7);
  full.organization = U("Acme");
  full.department = U("R&D");
  full.note = U("met at \"the\" fair");
  full.birthday = U("1980-01-02");
  full.jobTitle = U("Chief");
  full.nickName = U("Sev");
  full.creationDate = U("2012-03-04 05:06:07");
  full.properties = {{U("mobile"), U("+1 1")}, {U("mobile"), U("+1 2")}};
  return list;
}

KindList Conversations() {
  KindList list(KindSms);
  Sms& quiet = Append<Sms>(list);
  quiet.phone = U("+1 555 0101");
  quiet.another = U("Quiet");
  Sms& busy = Append<Sms>(list);
  busy.phone = U("+1 555 0102");
  busy.another = U("Busy");
  for (uint64_t type : {uint64_t(0), uint64_t(1) << 32, uint64_t(2)}) {
    auto message = std::make_unique<Message>();
    message->type = type;
    message->date = U("2013-05-07 12:00:00");
    message->text = wxString::Format("type %llu", static_cast<unsigned long long>(type));
    busy.messages.push_back(std::move(message));
  }
  return list;
}

// What a note may hold that must stay text.
KindList HostileNotes() {
  KindList list(KindNote);
  Note& markup = Append<Note>(list);
  markup.create_date = U("2013-05-07 12:00:00");
  markup.title = U("</script><script>document.title='pwned'</script>");
  markup.body = U("<b>bold</b> & \"q\" \\ tab\tline\nsep\xE2\x80\xA8para\xE2\x80\xA9<!--");
  Note& text = Append<Note>(list);
  text.title = U("bad \xFF byte");
  text.body = U("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xF0\x9F\x98\x80");
  return list;
}

KindList Safari() {
  KindList list(KindSafari);
  SafariHistory& item = Append<SafariHistory>(list);
  item.title = U("Example");
  item.type = U("Bookmark");
  item.url = U("https://example.com/a?b=1&c=2");
  return list;
}

KindList CalendarItems() {
  KindList list(KindCalendar);
  Calendar& item = Append<Calendar>(list);
  item.title = U("Dentist");
  item.location = U("Main St");
  item.description = U("bring card");
  item.url = U("https://example.com/d");
  item.start_date = U("2013-05-07 09:00:00");
  item.end_date = U("2013-05-07 10:00:00");
  item.area = U("Work");
  item.all_day = U("0");
  item.status = U("done");
  return list;
}

const std::vector<std::string> kCallHeader{"Name", "Phone Number", "Date Time", "Duration"};
const std::vector<std::string> kContactHeader{"ID",       "Name",      "Organization", "Department",
                                              "Note",     "Birthday",  "Job Title",    "Nick Name",
                                              "Create Date", "Type",   "Value"};
const std::vector<std::string> kMessageHeader{"ID", "Name", "Phone Number", "Message", "Datetime", "Type", "Text"};

std::vector<std::string> PropertyRow(const char* label, const char* value) {
  std::vector<std::string> row(9);
  row.insert(row.end(), {label, value});
  return row;
}

struct PageCase {
  const char* name;
  int (*run)(const ExportTask&);
  int kind;
  std::function<KindList()> records;
  std::vector<int> positions;
  const char* page;
  const char* title;
  Rows rows;
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

class ExportPageTest : public testing::TestWithParam<PageCase> {};

TEST_P(ExportPageTest, WritesTheChosenItemsCellByCell) {
  const PageCase& c = GetParam();
  kit::TempDir out("export pages");
  const KindList list = c.records();
  ASSERT_EQ(c.run(MakeTask(c.kind, list, c.positions, out.path())), 0);
  ASSERT_EQ(ListFolder(out.path()), std::vector<std::string>{c.page});

  const std::string page = kit::ReadFile(out.path() + "/" + c.page);
  EXPECT_NE(page.find(std::string("<title>") + c.title + "</title>"), std::string::npos);
  const std::string data = PageData(page);
  // Nothing in the data can end its script or a line of it.
  EXPECT_EQ(data.find_first_of("<>&"), std::string::npos) << data;
  EXPECT_EQ(data.find("\xE2\x80\xA8"), std::string::npos);
  EXPECT_EQ(data.find("\xE2\x80\xA9"), std::string::npos);
  EXPECT_EQ(ParseRows(data), c.rows);
}

// A file that has the page's name, the user's own or an earlier export's,
// stays as it is; the page takes the next free name.
TEST_P(ExportPageTest, KeepsAFileThatHasThePagesName) {
  const PageCase& c = GetParam();
  kit::TempDir out("export pages");
  const std::string page = c.page;
  const std::string numbered = page.substr(0, page.rfind('.')) + " (2).html";
  kit::WriteFile(out.path() + "/" + page, "mine");
  const KindList list = c.records();
  ASSERT_EQ(c.run(MakeTask(c.kind, list, c.positions, out.path())), 0);
  EXPECT_EQ(ListFolder(out.path()), (std::vector<std::string>{numbered, page}));
  EXPECT_EQ(kit::ReadFile(out.path() + "/" + page), "mine");
  EXPECT_EQ(ParseRows(PageData(kit::ReadFile(out.path() + "/" + numbered))), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExportPageTest,
    testing::Values(
        PageCase{"calls_in_chosen_order", &DomainExport::ExportCallHistory, 0, Calls, {2, 0}, "Call History.html",
                 "Call History",
                 {kCallHeader,
                  {"", "911", "2013-05-07 12:00:00", "00:01:05"},
                  {"Ann Lee", "+1 555 0100", "2013-05-07 12:00:00", "00:01:05"}}},
        PageCase{"contacts_numbered_by_choice_with_properties", &DomainExport::ExportContacts, 1, Contacts, {7, 3},
                 "Contacts.html", "Contacts",
                 {kContactHeader,
                  {"1", "C7", "Acme", "R&D", "met at \"the\" fair", "1980-01-02", "Chief", "Sev",
                   "2012-03-04 05:06:07", "-", "-"},
                  PropertyRow("mobile", "+1 1"),
                  PropertyRow("mobile", "+1 2"),
                  {"2", "C3", "", "", "", "", "", "", "", "-", "-"}}},
        PageCase{"conversations_with_their_messages", &DomainExport::ExportMessages, 2, Conversations, {0, 1},
                 "Messages.html", "Messages",
                 {kMessageHeader,
                  {"1", "Quiet", "+1 555 0101", "->", "-", "-", "-"},
                  {"2", "Busy", "+1 555 0102", "->", "-", "-", "-"},
                  {"", "", "", "->", "2013-05-07 12:00:00", "Received", "type 0"},
                  {"", "", "", "->", "2013-05-07 12:00:00", "Sent", "type 4294967296"},
                  {"", "", "", "->", "2013-05-07 12:00:00", "Sent", "type 2"}}},
        PageCase{"notes_with_hostile_texts", &DomainExport::ExportNotes, 3, HostileNotes, {0, 1}, "Notes.html", "Notes",
                 {{"Date Time", "Title", "Contents"},
                  {"2013-05-07 12:00:00", "</script><script>document.title='pwned'</script>",
                   "<b>bold</b> & \"q\" \\ tab\tline\nsep\xE2\x80\xA8para\xE2\x80\xA9<!--"},
                  {"", "bad \xEF\xBF\xBD byte", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xF0\x9F\x98\x80"}}},
        PageCase{"safari", &DomainExport::ExportSafari, 4, Safari, {0}, "Safari.html", "Safari",
                 {{"Title", "Type", "Url"}, {"Example", "Bookmark", "https://example.com/a?b=1&c=2"}}},
        PageCase{"calendar", &DomainExport::ExportCalendar, 5, CalendarItems, {0}, "Calendar.html", "Calendar",
                 {{"Title", "Location", "Description", "Url", "Start Date Time", "End Date Time", "Area", "All Day"},
                  {"Dentist", "Main St", "bring card", "https://example.com/d", "2013-05-07 09:00:00",
                   "2013-05-07 10:00:00", "Work", "0"}}},
        PageCase{"reminders", &DomainExport::ExportReminders, 6, CalendarItems, {0}, "Reminders.html", "Reminders",
                 {{"Title", "Location", "Description", "Status", "Start Date Time", "Area"},
                  {"Dentist", "Main St", "bring card", "done", "2013-05-07 09:00:00", "Work"}}}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST(ExportTemplate, HoldsEachMarkerOnceAndLoadsNothing) {
  const std::string page = kit::ReadFile(ToUtf8(AppUtil::GetResourceDir() + "/template.html"));
  for (const char* marker : {"var data = [];", "<title></title>"}) {
    const size_t first = page.find(marker);
    ASSERT_NE(first, std::string::npos) << marker;
    EXPECT_EQ(page.find(marker, first + 1), std::string::npos) << marker;
  }
  for (const char* loader : {"src=", "href=", "url(", "@import", "http:", "https:", "innerHTML"}) {
    EXPECT_EQ(page.find(loader), std::string::npos) << loader;
  }
}

}  // namespace
}  // namespace app
