// The data-kind screen on the sample backups, read by the real library: the
// counts in the tree, each list kind's columns and rows, the chosen
// conversation, by click or by key, the ticks, and Back with a second visit
// and another backup; and, over a stand-in service, conversations of 200,000
// messages and of a 16 MiB message.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "domain/domain_ib.h"
#include "domain/face_lookup.h"
#include "kit/backup_kit.h"
#include "kit/sample_backup.h"
#include "../export_test_kit.h"
#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "apptest/stand_in_service.h"
#include "kind_screen_fixture.h"
#include "window/content/rw_recovery_list_window.h"
#include "kv_ib.h"
#include "util/app_util.h"
#include "window/folder_dialog.h"
#include "window/content/kind_columns.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

const wxString kFullName = "Maya's Phone";
const wxString kBareName = "Leo's Tablet";

// The reader's service, counting the kinds it is asked for.
class CountingService {
 public:
  CountingService() : real_(DomainIB::Service()), record_(*real_) {
    current_ = this;
    record_.QueryKind = &CountingService::QueryKind;
    DomainIB::SetService(&record_);
  }
  ~CountingService() {
    DomainIB::SetService(real_);
    current_ = nullptr;
  }
  int queries() const { return queries_; }

 private:
  static plist_t QueryKind(BackupEntry* entry, KindCode code) {
    ++current_->queries_;  // the scan asks one kind after the other
    return current_->real_->QueryKind(entry, code);
  }

  static CountingService* current_;
  DataRecoveryService* real_;
  DataRecoveryService record_;
  std::atomic<int> queries_{0};
};
CountingService* CountingService::current_ = nullptr;

// The program on the sample backups, written once for the suite, over the
// reader's service bound before the frame, which then leaves it alone.
class KindScreenOnSamples : public KindScreenTest {
 protected:
  static void SetUpTestSuite() {
    root_ = new kit::BackupRoot();
    counts_ = kit::WriteSampleBackups(root_->root());
  }
  static void TearDownTestSuite() { delete root_; }
  void SetUp() override {
    DomainIB::CreateService();
    counting_ = std::make_unique<CountingService>();
    OpenFrame();
    full_ = DeviceNamed(kFullName);
    bare_ = DeviceNamed(kBareName);
    ASSERT_NE(full_, nullptr);
    ASSERT_NE(bare_, nullptr);
  }
  void TearDown() override {
    KindScreenTest::TearDown();
    counting_.reset();
    DomainIB::FreeService();
  }

  int Count(int kind) const {
    const int counts[] = {counts_.calls,         counts_.contacts,  counts_.conversations, counts_.notes,
                          counts_.safariItems,   counts_.calendarItems, counts_.reminders, counts_.voiceMemos,
                          counts_.cameraRoll,    counts_.photoStream};
    return counts[kind];
  }

  static kit::BackupRoot* root_;
  static kit::SampleCounts counts_;
  // The program looks where the samples are, not in the test's own folder.
  kit::ScopedEnv samples_{"XDG_DATA_HOME", root_->dataHome().c_str()};
  std::unique_ptr<CountingService> counting_;
  Device* full_ = nullptr;
  Device* bare_ = nullptr;
};
kit::BackupRoot* KindScreenOnSamples::root_ = nullptr;
kit::SampleCounts KindScreenOnSamples::counts_;

TEST_F(KindScreenOnSamples, AScanCountsEveryKindAndShowsCallHistoryFirst) {
  ChooseAndWait(*full_);
  for (int kind = 0; kind < int(Device::kKindCount); ++kind) {
    EXPECT_EQ(screen().tree()->GetItemText(screen().KindItem(kind)),
              KindLabel(kind) + wxString::Format(" (%d)", Count(kind)));
  }
  EXPECT_EQ(counting_->queries(), int(Device::kKindCount));
  EXPECT_EQ(screen().tree()->GetSelection(), screen().KindItem(KindCallHistory));
  EXPECT_EQ(screen().current_kind(), KindCallHistory);
  EXPECT_EQ(screen().list_grid()->GetNumberRows(), counts_.calls);
  EXPECT_EQ(screen().list_grid()->GetFirstFullyVisibleRow(), 0);
  EXPECT_EQ(screen().gauge()->GetValue(), 100);
  EXPECT_TRUE(screen().back_button()->IsEnabled());
}

// A kind's columns as the user sees them, and the texts a record gives them.
struct ListKind {
  int kind;
  std::vector<wxString> titles;
  std::vector<int> widths;  // all nine columns; W stands for the grid's width
  std::function<std::vector<wxString>(const KindList&, size_t)> texts;
};

constexpr int W = -1000;  // replaced by the grid's width

template <class T>
const T& At(const KindList& list, size_t row) {
  return *RecordAt<T>(list, row);
}

std::vector<ListKind> ListKinds() {
  return {
      {KindCallHistory,
       {"Name", "Phone Number", "Date Time", "Type", "Duration"},
       {140, 150, 130, 100, 102, 0, 0, 0, 0},
       [](const KindList& l, size_t r) -> std::vector<wxString> {
         const auto& c = At<CallHistory>(l, r);
         return {c.name, c.address, c.date, c.type, c.duration};
       }},
      {KindContact,
       {"Name", "Organization", "Department", "Note", "Birthday", "Job Title", "Nick Name", "Create Date", "Others"},
       {140, 100, 130, 140, 100, 100, 100, 140, 100},
       [](const KindList& l, size_t r) -> std::vector<wxString> {
         const auto& c = At<Contact>(l, r);
         return {c.name, c.organization, c.department, c.note, c.birthday, c.jobTitle, c.nickName, c.creationDate,
                 "..."};
       }},
      {KindSms,
       {"Name", "Photo Number"},
       {140, 140, 0, 0, 0, 0, 0, 0, 0},
       [](const KindList& l, size_t r) -> std::vector<wxString> {
         const auto& c = At<Sms>(l, r);
         return {c.another, c.phone};
       }},
      {KindNote,
       {"Date Time", "Title", "Contents"},
       {144, 200, W - 344, 0, 0, 0, 0, 0, 0},
       [](const KindList& l, size_t r) -> std::vector<wxString> {
         const auto& c = At<Note>(l, r);
         return {c.create_date, c.title, c.body};
       }},
      {KindSafari,
       {"Title", "Type", "Url"},
       {260, 80, W - 344, 0, 0, 0, 0, 0, 0},
       [](const KindList& l, size_t r) -> std::vector<wxString> {
         const auto& c = At<SafariHistory>(l, r);
         return {c.title, c.type, c.url};
       }},
      {KindCalendar,
       {"Title", "Location", "Description", "Url", "Start Date Time", "End Date Time", "Area", "All Day"},
       {140, 100, 130, 150, 140, 140, 102, 102, 0},
       [](const KindList& l, size_t r) -> std::vector<wxString> {
         const auto& c = At<Calendar>(l, r);
         return {c.title, c.location, c.description, c.url, c.start_date, c.end_date, c.area, c.all_day};
       }},
      {KindReminder,
       {"Title", "Location", "Description", "Staus", "Start Date Time", "Area"},
       {140, 100, 130, 102, 140, 102, 0, 0, 0},
       [](const KindList& l, size_t r) -> std::vector<wxString> {
         const auto& c = At<Calendar>(l, r);
         return {c.title, c.location, c.description, c.status, c.start_date, c.area};
       }},
      {KindVoiceMemo,
       {"Name", "Date Time", "Duration", "Size", "Path"},
       {W - 380, 150, 130, 100, 0, 0, 0, 0, 0},
       [](const KindList& l, size_t r) -> std::vector<wxString> {
         const auto& c = At<VoiceMemos>(l, r);
         return {c.name, c.date, c.duration, c.size, c.path};
       }},
  };
}

TEST_F(KindScreenOnSamples, EachListKindShowsItsColumnsAndItsRecordsInOrder) {
  ChooseAndWait(*full_);
  BvGrid& grid = *screen().list_grid();
  const int width = FaceLookup::Rect("/face/kindwindow/grid").width;
  // Contacts after Safari shows all nine columns again, Safari after Contacts three.
  for (const int kind : {KindSafari, KindContact, KindSafari}) {
    SelectKind(kind);
    EXPECT_EQ(Widths(grid)[8], kind == KindContact ? 100 : 0);
  }
  for (const ListKind& c : ListKinds()) {
    SelectKind(c.kind);
    SCOPED_TRACE(KindLabel(c.kind).utf8_str().data());
    EXPECT_EQ(screen().current_kind(), c.kind);
    std::vector<int> widths = c.widths;
    for (int& w : widths) w = w < 0 ? w - W + width : w;
    EXPECT_EQ(Widths(grid), widths);
    std::vector<wxString> titles = Titles(grid);
    titles.resize(c.titles.size());
    EXPECT_EQ(titles, c.titles);
    const KindList& list = *full_->kind_lists[c.kind];
    ASSERT_EQ(grid.GetNumberRows(), Count(c.kind));
    for (size_t row = 0; row < list.size(); ++row) {
      std::vector<wxString> texts = RowTexts(int(row));
      texts.resize(c.titles.size());
      EXPECT_EQ(texts, c.texts(list, row)) << "row " << row;
    }
    // The kind opens at its first row.
    EXPECT_EQ(grid.GetFirstFullyVisibleRow(), 0);
    EXPECT_TRUE(grid.IsVisible(0, 0, true));
  }
  // The kit's own texts, as a user reads them.
  SelectKind(KindNote);
  EXPECT_EQ(RowTexts(0)[1], "Groceries");
}

TEST_F(KindScreenOnSamples, MessagesShowsTheFirstConversationThenTheRowChosenAndKeepsItWhenSelectedAgain) {
  ChooseAndWait(*full_);
  const wxRect grid = FaceLookup::Rect("/face/kindwindow/grid");
  const KindList& chats = *full_->kind_lists[KindSms];
  ASSERT_GT(chats.size(), 3u);
  auto bubbles = [this]() -> const BubbleList& { return screen().message_window()->bubbles(); };
  auto messagesOf = [&chats](size_t row) { return RecordAt<Sms>(chats, row)->messages.size(); };
  // A mark in the first bubble's record, which a new layout does not keep.
  auto mark = [&bubbles] { bubbles().front()->header = "kept"; };
  auto kept = [&bubbles] { return !bubbles().empty() && bubbles().front()->header == "kept"; };

  SelectKind(KindSms);
  EXPECT_EQ(screen().list_grid()->GetSize(), wxSize(280, grid.height));
  EXPECT_TRUE(screen().message_window()->IsShown());
  EXPECT_EQ(screen().message_window()->GetPosition(), wxPoint(grid.x + 280, grid.y));
  EXPECT_EQ(screen().shown_conversation(), 0);
  EXPECT_EQ(screen().message_window()->conversation(), RecordAt<Sms>(chats, 0));
  EXPECT_EQ(bubbles().size(), messagesOf(0));

  screen().list_grid()->SetGridCursor(3, 0);
  EXPECT_EQ(screen().shown_conversation(), 3);
  EXPECT_EQ(screen().message_window()->conversation(), RecordAt<Sms>(chats, 3));
  EXPECT_EQ(bubbles().size(), messagesOf(3));
  mark();
  screen().list_grid()->SetGridCursor(3, 1);
  EXPECT_TRUE(kept()) << "laid out again";

  SelectKind(KindNote);
  EXPECT_EQ(screen().list_grid()->GetSize(), grid.GetSize());
  EXPECT_FALSE(screen().message_window()->IsShown());
  // Messages again shows the bubbles shown last, without a new layout,
  // until a row is chosen: the same one again is laid out again.
  SelectKind(KindSms);
  EXPECT_TRUE(screen().message_window()->IsShown());
  EXPECT_EQ(screen().shown_conversation(), -1);
  EXPECT_EQ(screen().message_window()->conversation(), RecordAt<Sms>(chats, 3));
  EXPECT_TRUE(kept());
  // Its row is the one shown selected, and the list still opens at its top.
  EXPECT_EQ(screen().list_grid()->GetGridCursorRow(), 3);
  EXPECT_EQ(screen().list_grid()->GetSelectedRows(), wxArrayInt(1, 3));
  EXPECT_EQ(screen().list_grid()->GetFirstFullyVisibleRow(), 0);
  screen().list_grid()->SetGridCursor(3, 0);
  EXPECT_EQ(screen().shown_conversation(), 3);
  EXPECT_FALSE(kept());
  EXPECT_EQ(bubbles().size(), messagesOf(3));
  // Another row is chosen by a click as always.
  SelectKind(KindNote);
  SelectKind(KindSms);
  const wxPoint row0 = screen().list_grid()->CellToRect(0, 1).GetPosition() + wxPoint(4, 4);
  SendMouse(*screen().list_grid()->GetGridWindow(), wxEVT_LEFT_DOWN, row0);
  SendMouse(*screen().list_grid()->GetGridWindow(), wxEVT_LEFT_UP, row0);
  EXPECT_EQ(screen().shown_conversation(), 0);
  EXPECT_EQ(bubbles().size(), messagesOf(0));

  // Another visit starts with the first conversation again.
  Press(RwRecoveryKindWindow::ID_KIND_BACK);
  EXPECT_EQ(screen().message_window()->conversation(), nullptr);
  Choose(*full_);
  SelectKind(KindSms);
  EXPECT_EQ(screen().shown_conversation(), 0);
  EXPECT_EQ(screen().message_window()->conversation(), RecordAt<Sms>(chats, 0));
}

TEST_F(KindScreenOnSamples, AKeyMovesTheSelectedRowAndShowsTheConversationItReaches) {
  ChooseAndWait(*full_);
  BvGrid& grid = *screen().list_grid();
  wxWindow& cells = *grid.GetGridWindow();
  auto selected = [&grid] {
    const wxArrayInt rows = grid.GetSelectedRows();
    return std::vector<int>(rows.begin(), rows.end());
  };
  SelectKind(KindSms);
  grid.SetGridCursor(2, 0);
  for (const int row : {3, 2}) {
    SendKey(cells, row == 3 ? WXK_DOWN : WXK_UP);
    EXPECT_EQ(selected(), std::vector<int>{row});
    EXPECT_EQ(screen().shown_conversation(), row);
    EXPECT_EQ(screen().message_window()->conversation(), RecordAt<Sms>(*full_->kind_lists[KindSms], size_t(row)));
  }
  SelectKind(KindCallHistory);
  SendKey(cells, WXK_PAGEDOWN);
  const int row = grid.GetGridCursorRow();
  EXPECT_GT(row, 0);
  EXPECT_EQ(selected(), std::vector<int>{row});
  EXPECT_TRUE(grid.IsVisible(row, 0));
}

TEST_F(KindScreenOnSamples, ATickIsAFlagOfItsRowKeptUntilTheNextKind) {
  ChooseAndWait(*full_);
  BvGrid& grid = *screen().list_grid();
  KindListTable& table = *screen().list_table();
  ClickCell(grid, 1, 2);
  EXPECT_FALSE(table.IsTicked(1));
  ClickCell(grid, 1, 0);
  EXPECT_TRUE(table.IsTicked(1));
  ClickCell(grid, 1, 0);
  EXPECT_FALSE(table.IsTicked(1));
  // A click below the last row is no row of the list.
  ClickCell(grid, grid.GetNumberRows(), 0);

  SelectKind(KindContact);
  CheckAll(true);
  EXPECT_EQ(table.TickedRows().size(), size_t(counts_.contacts));
  CheckAll(false);
  EXPECT_TRUE(table.TickedRows().empty());
  ClickCell(grid, 0, 0);
  SelectKind(KindNote);
  SelectKind(KindContact);
  EXPECT_TRUE(table.TickedRows().empty());
  EXPECT_FALSE(screen().check_all()->GetValue());
}

TEST_F(KindScreenOnSamples, BackThenTheSameBackupShowsItAgainWithoutAScan) {
  ChooseAndWait(*full_);
  SelectKind(KindPhotoStream);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(screen().photos_grid()->GetNumberRows(), (counts_.photoStream + 4) / 5);
  Press(RwRecoveryKindWindow::ID_KIND_BACK);
  EXPECT_TRUE(frame()->list_window()->IsShown());
  EXPECT_FALSE(screen().IsShown());
  EXPECT_EQ(screen().photos_grid()->GetNumberRows(), 0);
  EXPECT_EQ(screen().list_grid()->GetNumberRows(), 0);
  EXPECT_EQ(screen().tree()->GetItemText(screen().KindItem(KindNote)), "Notes (0)");

  Choose(*full_);
  EXPECT_TRUE(screen().IsShown());
  EXPECT_TRUE(Idle());
  EXPECT_EQ(counting_->queries(), int(Device::kKindCount));
  EXPECT_EQ(screen().current_kind(), KindCallHistory);
  EXPECT_EQ(screen().list_grid()->GetNumberRows(), counts_.calls);
  EXPECT_EQ(screen().tree()->GetItemText(screen().KindItem(KindNote)),
            wxString::Format("Notes (%d)", counts_.notes));
  // The tree's own selection of its hidden root, once idle, changes nothing.
  wxtest::Pump();
  EXPECT_EQ(screen().current_kind(), KindCallHistory);
  SelectKind(KindPhotoStream);
  EXPECT_EQ(screen().photos_grid()->GetNumberRows(), (counts_.photoStream + 4) / 5) << "filled at once";
  EXPECT_TRUE(Idle());
}

TEST_F(KindScreenOnSamples, AnotherBackupStartsWithNothingShown) {
  ChooseAndWait(*full_);
  SelectKind(KindNote);
  ClickCell(*screen().list_grid(), 0, 0);
  Press(RwRecoveryKindWindow::ID_KIND_BACK);

  // Until its first list arrives, nothing of the last backup may be acted on.
  Choose(*bare_);
  EXPECT_EQ(screen().current_kind(), -1);
  EXPECT_EQ(screen().active_grid(), nullptr);
  CheckAll(true);
  wxTEST_DIALOG(Press(RwRecoveryKindWindow::ID_KIND_RECOVER),
                ExpectMessageBox("No item selected!", GetProductName()));
  ASSERT_TRUE(WaitIdle());
  for (int kind = 0; kind < int(Device::kKindCount); ++kind) {
    EXPECT_EQ(screen().tree()->GetItemText(screen().KindItem(kind)), KindLabel(kind) + " (0)");
  }
  EXPECT_EQ(screen().current_kind(), KindCallHistory);
  EXPECT_EQ(screen().list_grid()->GetNumberRows(), 0);
  wxTEST_DIALOG(Press(RwRecoveryKindWindow::ID_KIND_RECOVER),
                ExpectMessageBox("No item selected!", GetProductName()));
}

TEST_F(KindScreenOnSamples, RecoverWritesTheTickedNotesAndPhotosAndLeavesTheBackupAlone) {
  const std::string before = kit::TreeDigest(root_->root());
  ChooseAndWait(*full_);
  const KindList& notes = *full_->kind_lists[KindNote];
  SelectKind(KindNote);
  // Ticked from the bottom up, written in list order.
  ClickCell(*screen().list_grid(), 2, 0);
  ClickCell(*screen().list_grid(), 0, 0);
  kit::TempDir pages("recovered pages");
  Recover(wxString::FromUTF8(pages.path()));
  EXPECT_EQ(screen().pending_jobs(), 1);
  EXPECT_FALSE(screen().back_button()->IsEnabled());
  ASSERT_TRUE(WaitIdle());
  EXPECT_TRUE(screen().back_button()->IsEnabled());
  ASSERT_EQ(ListFolder(pages.path()), std::vector<std::string>{"Notes.html"});
  const Rows rows = ParseRows(PageData(kit::ReadFile(pages.path() + "/Notes.html")));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][1], RecordAt<Note>(notes, 0)->title.utf8_string());
  EXPECT_EQ(rows[2][1], RecordAt<Note>(notes, 2)->title.utf8_string());

  const KindList& photos = *full_->kind_lists[KindCameraRoll];
  ASSERT_GE(photos.size(), 4u);
  SelectKind(KindCameraRoll);
  ASSERT_TRUE(WaitIdle());
  ClickCell(*screen().camera_roll_grid(), 0, 3);
  ClickCell(*screen().camera_roll_grid(), 0, 1);
  kit::TempDir copies("recovered photos");
  Recover(wxString::FromUTF8(copies.path()));
  ASSERT_TRUE(WaitIdle());
  std::vector<std::string> names;
  for (const size_t i : {1, 3}) names.push_back(RecordAt<Photo>(photos, i)->file_name.utf8_string());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(ListFolder(copies.path()), names);
  for (const size_t i : {1, 3}) {
    const Photo& photo = *RecordAt<Photo>(photos, i);
    EXPECT_EQ(kit::ReadFile(copies.path() + "/" + photo.file_name.utf8_string()), kit::ReadFile(photo.path.utf8_string()))
        << photo.file_name;
  }
  EXPECT_EQ(kit::TreeDigest(root_->root()), before);
}

TEST_F(KindScreenOnSamples, RecoverWithNothingTickedOrCancelledWritesNothing) {
  ChooseAndWait(*full_);
  SelectKind(KindContact);
  FolderDialog::SetChooser([](wxWindow*, const wxString&) {
    ADD_FAILURE() << "the folder dialog opened";
    return std::optional<wxString>();
  });
  wxTEST_DIALOG(Press(RwRecoveryKindWindow::ID_KIND_RECOVER),
                ExpectMessageBox("No item selected!", GetProductName()));

  ClickCell(*screen().list_grid(), 0, 0);
  kit::TempDir untouched("untouched");
  Recover(std::nullopt);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(screen().total_jobs(), 0);
  EXPECT_TRUE(screen().back_button()->IsEnabled());
  EXPECT_EQ(screen().gauge()->GetValue(), 100);
  EXPECT_TRUE(ListFolder(untouched.path()).empty());
}

TEST_F(KindScreenOnSamples, ARecoverThatFailsSaysHowManyItemsWereLost) {
  ChooseAndWait(*full_);
  SelectKind(KindNote);
  ClickCell(*screen().list_grid(), 0, 0);
  ClickCell(*screen().list_grid(), 1, 0);
  kit::TempDir dir("below a file");
  kit::WriteFile(dir.path() + "/notes.txt", "a file, not a folder");
  wxTEST_DIALOG(
      {
        Recover(wxString::FromUTF8(dir.path() + "/notes.txt/out"));
        EXPECT_TRUE(WaitIdle());
      },
      ExpectMessageBox("2 of the chosen items could not be recovered.", GetProductName()));
  EXPECT_TRUE(screen().back_button()->IsEnabled());
}

// The program over a stand-in service whose one backup holds a conversation
// of 200,000 messages, then one of a single message of 16 MiB of line ends,
// with Messages selected.
class KindScreenOnLongConversations : public KindScreenTest {
 protected:
  static constexpr size_t kLongMessages = 200000;
  static constexpr size_t kHugeText = size_t(16) << 20;

  KindScreenOnLongConversations() {
    service_.ListEntry("Stand-in Phone");
    for (KindCode code = 0; code < Device::kKindCount; ++code) service_.SetResult(code, [] { return Array({}); });
    service_.SetResult(KindSms, [] { return Array({LongChat(), Chat("Huge", {MessageDict(std::string(kHugeText, '\n'), 0, 0)})}); });
  }
  void SetUp() override {
    OpenFrame();
    ASSERT_EQ(frame()->Backups().size(), 1u);
    ChooseAndWait(*frame()->Backups().front());
    SelectKind(KindSms);
  }

  RwKindMessageWindow& chat() { return *screen().message_window(); }

 private:
  static plist_t MessageDict(const std::string& text, uint64_t type, size_t i) {
    const std::string date = wxString::Format("2013-05-06 10:%02zu:%02zu", i / 60 % 60, i % 60).ToStdString();
    return Dict({{"text", Str(text.c_str())}, {"date", Str(date.c_str())}, {"type", plist_new_uint(type)}});
  }
  static plist_t Chat(const char* name, std::initializer_list<plist_t> messages) {
    return Dict({{"phone", Str("2015550100")}, {"another", Str(name)}, {"message", Array(messages)}});
  }
  static plist_t LongChat() {
    const char* texts[] = {"On my way", "Running late, sorry.\nThe train stopped outside the station", "\xF0\x9F\x91\x8D"};
    plist_t messages = plist_new_array();
    for (size_t i = 0; i < kLongMessages; ++i) plist_array_append_item(messages, MessageDict(texts[i % 3], i % 2, i));
    plist_t chat = Chat("Long", {});
    plist_dict_set_item(chat, "message", messages);
    return chat;
  }

  StandInService service_;
};

TEST_F(KindScreenOnLongConversations, ShowsTheFirstBubblesAtOnceAndTheRestBetweenEvents) {
  RwKindMessageWindow& view = chat();
  ASSERT_EQ(screen().shown_conversation(), 0);
  // At once: the bubbles that fill the view.
  const size_t first = view.bubbles().size();
  ASSERT_GT(first, 0u);
  EXPECT_FALSE(view.LayoutWhole());
  EXPECT_GE(BubbleBounds(*view.bubbles().back()).GetBottom(), view.GetClientSize().y);
  EXPECT_LT(first, 50u);

  // An event queued meanwhile is handled while the rest is laid out, and
  // the kinds chosen meanwhile keep the layout going.
  bool handled = false;
  screen().CallAfter([&handled] { handled = true; });
  wxtest::Pump();
  EXPECT_TRUE(handled);
  EXPECT_GT(view.bubbles().size(), first);
  EXPECT_FALSE(view.LayoutWhole());
  view.bubbles().front()->header = "kept";
  SelectKind(KindNote);
  wxtest::Pump();
  SelectKind(KindSms);
  EXPECT_EQ(view.bubbles().front()->header, "kept");
  EXPECT_FALSE(view.LayoutWhole());

  // Whole: the scroll range ends 100 pixels below the last bubble, which
  // the end shows.
  // Each pump lays out one slice of at least one bubble.
  for (size_t pumps = 0; pumps < kLongMessages && !view.LayoutWhole(); ++pumps) wxtest::Pump();
  ASSERT_TRUE(view.LayoutWhole());
  ASSERT_EQ(view.bubbles().size(), kLongMessages);
  const MessageShow& last = *view.bubbles().back();
  const int height = BubbleBounds(last).GetBottom() + 1 + 100;
  EXPECT_EQ(view.GetVirtualSize().y, height);
  EXPECT_EQ(view.GetScrollRange(wxVERTICAL), height);
  view.Scroll(0, height);
  const int client = view.GetClientSize().y;
  EXPECT_EQ(view.GetViewStart().y, height - client);
  EXPECT_EQ(view.GetScrollPos(wxVERTICAL), height - client);
  const wxImage image = Rendered(view);
  // A row of the centre piece above the first line, beside the ground
  // below the bubble.
  const wxImage tile = last.center_image->ConvertToImage();
  const wxPoint in_tile(tile.GetWidth() / 2, 2);
  const wxPoint on_view(last.center_x + in_tile.x, last.center_y + in_tile.y - view.GetViewStart().y);
  EXPECT_EQ(HexAt(image, on_view.x, on_view.y), HexAt(tile, in_tile.x, in_tile.y));
  EXPECT_EQ(HexAt(image, on_view.x, client - 50), "#010203");
}

TEST_F(KindScreenOnLongConversations, AMessageOf16MiBShowsABoundedBubble) {
  screen().list_grid()->SetGridCursor(1, 0);
  ASSERT_EQ(screen().shown_conversation(), 1);
  EXPECT_TRUE(chat().LayoutWhole());
  ASSERT_EQ(chat().bubbles().size(), 1u);
  const MessageShow& bubble = *chat().bubbles().front();
  EXPECT_EQ(bubble.lines.size(), chat::kBubbleLines);
  EXPECT_EQ(bubble.lines.Last(), wxString::FromUTF8("\xE2\x80\xA6"));
}

// The layout is no task: closing the window while it runs takes the few
// events that any close takes.
TEST_F(KindScreenOnLongConversations, ClosingTheWindowWhileALayoutRunsIsPrompt) {
  wxtest::Pump();
  ASSERT_FALSE(chat().LayoutWhole());
  RequestClose();
  for (int pumps = 0; pumps < 5 && !FrameGone(); ++pumps) wxtest::Pump();
  EXPECT_TRUE(FrameGone());
}

}  // namespace
}  // namespace app
