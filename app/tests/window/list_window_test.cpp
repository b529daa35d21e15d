// The backup list screen in the started program, on kit backups: its
// explanation, its grid filled once with a row per backup, the bounded lines
// of huge texts, Next with and without a chosen row and after the keys moved
// it, a double click on Next, and coming back from the data-kind screen.
#include <gtest/gtest.h>

#include <wx/font.h>
#include <wx/renderer.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/program_moves.h"
#include "apptest/render.h"
#include "domain/face_lookup.h"
#include "main_window_kit.h"
#include "util/image_util.h"
#include "window/main_app.h"
#include "window/text_measure.h"
#include "util/nol_observer.h"
#include "window/bv_grid.h"
#include "window/content/rw_recovery_kind_window.h"
#include "window/content/rw_recovery_list_window.h"
#include "window/my_static_text.h"
#include "window/rw_bitmap_button.h"
#include "window/rw_pdf_item_grid_cell_renderer.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Records what the list screen hands on.
class Recorder : public NolObserver {
 public:
  void Update(NolSubject*, intptr_t value) override { values.push_back(value); }
  std::vector<intptr_t> values;
};

class ListScreen : public ProgramTest {
 protected:
  RwRecoveryListWindow* list() const { return frame()->list_window(); }
  BvGrid* grid() const { return list()->grid(); }
  std::vector<MyStaticText*> Labels() const {
    std::vector<MyStaticText*> labels;
    for (wxWindow* child : list()->GetChildren()) {
      if (auto* label = dynamic_cast<MyStaticText*>(child)) labels.push_back(label);
    }
    return labels;
  }
  // The screen's own id is Next's too: the button is its child of that id.
  RwBitmapButton* Next() const { return ButtonOf(*list(), RwRecoveryListWindow::ID_LIST_NEXT); }
  static RwBitmapButton* ButtonOf(wxWindow& screen, int id) {
    for (wxWindow* child : screen.GetChildren()) {
      if (child->GetId() == id) return dynamic_cast<RwBitmapButton*>(child);
    }
    return nullptr;
  }
  void PressNext() {
    RwBitmapButton* next = Next();
    ASSERT_NE(next, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, next->GetId());
    click.SetEventObject(next);
    next->ProcessWindowEvent(click);
  }
};

wxFont ArialFont(const char* key, bool bold) {
  return wxFont(FaceLookup::PointSize(key), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false, "Arial", wxFONTENCODING_ISO8859_1);
}

TEST_F(ListScreen, ExplainsItselfInTwoLinesOnItsOwnPicture) {
  Start();
  const std::vector<MyStaticText*> labels = Labels();
  ASSERT_EQ(labels.size(), 2u);
  struct Line {
    const char* text;
    const char* key;
    wxFont font;
  };
  const Line lines[] = {
      {"Select an iTunes backup file of your iOS device below to scan.", "/face/listwindow/description1",
       ArialFont("/face/listwindow/description1/font", FaceLookup::Bold("/face/listwindow/description1/font"))},
      {"If your iOS device is not listed here, it may be because iTunes has not made backup for the device.",
       "/face/listwindow/description2", ArialFont("/face/listwindow/description2/font", false)},
  };
  ASSERT_TRUE(FaceLookup::Bold("/face/listwindow/description1/font")) << "the shipped layout makes line 1 bold";
  const wxImage screen = Rendered(*list());
  for (size_t i = 0; i < 2; ++i) {
    MyStaticText* label = labels[i];
    EXPECT_EQ(label->GetText(), lines[i].text);
    EXPECT_EQ(label->GetPosition(), FaceLookup::Position(lines[i].key)) << lines[i].text;
    EXPECT_EQ(label->GetSize(), MeasureText(lines[i].text, lines[i].font)) << lines[i].text;
    EXPECT_LE(label->GetRect().GetRight(), list()->GetSize().x) << "inside the window: " << lines[i].text;
    // Its piece lies in line with the screen's picture under it.
    const wxImage drawn = Rendered(*label);
    const wxPoint at = label->GetPosition();
    for (const wxPoint p : {wxPoint(0, 0), wxPoint(label->GetSize().x - 1, 0)}) {
      EXPECT_EQ(HexAt(drawn, p.x, p.y), HexAt(screen, at.x + p.x, at.y + p.y)) << lines[i].text;
    }
  }
}

TEST_F(ListScreen, SetsUpItsGridAndNextButtonByTheLayout) {
  Start();
  EXPECT_EQ(grid()->GetRect(), FaceLookup::Rect("/face/listwindow/grid"));
  EXPECT_EQ(grid()->GetColLabelSize(), wxRendererNative::Get().GetHeaderButtonHeight(grid())) << "native labels";
  EXPECT_EQ(grid()->GetRowLabelSize(), 0);
  EXPECT_EQ(grid()->GetDefaultRowSize(), 36);
  EXPECT_EQ(grid()->GetSelectionMode(), wxGrid::wxGridSelectRows);
  EXPECT_EQ(grid()->GetCellHighlightPenWidth(), 0);
  EXPECT_EQ(grid()->GetCellHighlightROPenWidth(), 0);
  EXPECT_FALSE(grid()->CanDragGridSize());
  EXPECT_EQ(grid()->GetLabelFont().GetPointSize(), FaceLookup::PointSize("/face/listwindow/grid-label"));
  const std::vector<std::pair<wxString, int>> columns = {
      {"Device Name", 290}, {"Backup Date", 170}, {"Serial Number", 138}};
  ASSERT_EQ(grid()->GetNumberCols(), 3);
  for (int col = 0; col < 3; ++col) {
    EXPECT_EQ(grid()->GetColLabelValue(col), columns[col].first);
    EXPECT_EQ(grid()->GetColSize(col), columns[col].second) << columns[col].first;
  }
  RwBitmapButton* next = Next();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->GetPosition(), FaceLookup::Position("/face/listwindow/scan-button"));
  EXPECT_EQ(next->GetSize(),
            ImageUtil::SizeOf(ImageUtil::GetSkinBitmap("image/base/next-normal.png", wxBITMAP_TYPE_PNG)));
}

struct Backups {
  const char* name;
  // Each: folder, device name, serial; empty name: a folder without Info.plist.
  std::vector<std::vector<std::string>> folders;
};

TEST_F(ListScreen, ShowsARowPerBackupInTheReadersOrder) {
  const Backups cases[] = {
      {"none", {}},
      {"one", {{"b1", "Maya's Phone", "F17KQ2ABDTC1"}}},
      {"several, in folder order",
       {{"c3", "Leo's Tablet", "DMPK31ABF182"}, {"a1", "Maya's Phone", "F17KQ2ABDTC1"}, {"b2", "Ana", "X9"}}},
      {"one without Info.plist", {{"a1", "Maya's Phone", "F17KQ2ABDTC1"}, {"b2", "", ""}}},
  };
  for (const Backups& c : cases) {
    kit::BackupRoot root;  // XDG_DATA_HOME for this case
    for (const std::vector<std::string>& folder : c.folders) {
      if (folder[1].empty()) {
        root.AddBackup(folder[0]);
      } else {
        AddInfoBackup(root, folder[0], folder[1], folder[2], 400000000);
      }
    }
    Start();
    const std::vector<Device*>& devices = list()->backups();
    ASSERT_EQ(devices.size(), c.folders.size()) << c.name;
    EXPECT_EQ(devices, frame()->Backups()) << c.name << ": the frame's own Devices";
    ASSERT_EQ(grid()->GetNumberRows(), int(devices.size())) << c.name;
    for (int row = 0; row < grid()->GetNumberRows(); ++row) {
      const Device* device = devices[row];
      EXPECT_EQ(grid()->GetCellValue(row, 0), "") << c.name << ": the renderer draws the name";
      EXPECT_NE(dynamic_cast<RwPdfItemGridCellRenderer*>(grid()->GetCellRendererPtr(row, 0)), nullptr) << c.name;
      EXPECT_EQ(grid()->GetCellValue(row, 1), device->last_backup_date) << c.name;
      EXPECT_EQ(grid()->GetCellValue(row, 2), device->serial_number) << c.name;
      for (int col = 0; col < 3; ++col) EXPECT_TRUE(grid()->IsReadOnly(row, col)) << c.name;
    }
    if (!c.folders.empty() && !c.folders.back()[1].empty()) {
      // Folders are read in name order.
      std::vector<std::vector<std::string>> sorted = c.folders;
      std::sort(sorted.begin(), sorted.end());
      for (size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(devices[i]->name, sorted[i][1]) << c.name;
    }
    CloseAndWait();
    MainApp::Finish();
  }
}

TEST_F(ListScreen, ShowsTheFirstLineOfEachTextBounded) {
  const std::string name = "Maya's Phone " + std::string(4 << 20, 'x');
  std::string serial = "F17KQ2ABDTC1\n";
  for (int i = 0; i < 100000; ++i) serial += "line " + std::to_string(i) + "\n";
  AddInfoBackup(backups_, "a1", name, serial, 400000000);
  Start();
  ASSERT_EQ(grid()->GetNumberRows(), 1);
  EXPECT_EQ(list()->backups()[0]->name.length(), name.size()) << "the Device keeps the whole name";
  auto* renderer = dynamic_cast<RwPdfItemGridCellRenderer*>(grid()->GetCellRendererPtr(0, 0));
  ASSERT_NE(renderer, nullptr);
  // Left(300): a failure prints no megabytes.
  EXPECT_EQ(renderer->text().Left(300), wxString::FromUTF8(name.substr(0, 256) + "\xE2\x80\xA6"));
  EXPECT_EQ(grid()->GetCellValue(0, 2).Left(300), wxString::FromUTF8("F17KQ2ABDTC1\xE2\x80\xA6"));
  EXPECT_EQ(grid()->GetCellValue(0, 1), list()->backups()[0]->last_backup_date);
  grid()->Refresh();
  grid()->Update();
}

TEST_F(ListScreen, NextWithoutAChosenRowDoesNothing) {
  AddInfoBackup(backups_, "a1", "Maya's Phone", "F17", 400000000);
  Start();
  Recorder recorder;
  list()->Attach(&recorder);
  PressNext();
  EXPECT_TRUE(list()->IsShown());
  EXPECT_FALSE(frame()->kind_window()->IsShown());
  EXPECT_TRUE(recorder.values.empty());
}

TEST_F(ListScreen, NextHandsTheChosenBackupToTheKindScreenAndBackShowsTheSameRows) {
  AddInfoBackup(backups_, "a1", "Maya's Phone", "F17", 400000000);
  AddInfoBackup(backups_, "b2", "Leo's Tablet", "DMP", 370000000);
  Start();
  Recorder recorder;
  list()->Attach(&recorder);
  const std::vector<Device*> devices = list()->backups();
  ASSERT_EQ(devices.size(), 2u);
  grid()->SelectRow(1);
  PressNext();
  EXPECT_FALSE(list()->IsShown());
  EXPECT_TRUE(frame()->kind_window()->IsShown()) << "the kind screen observes the list";
  EXPECT_EQ(recorder.values, std::vector<intptr_t>{reinterpret_cast<intptr_t>(devices[1])});

  // A backup made meanwhile is not found: there is no second discovery.
  AddInfoBackup(backups_, "c3", "Ana", "X9", 380000000);
  static_cast<NolSubject*>(frame()->kind_window())->Notify(0);
  EXPECT_TRUE(list()->IsShown()) << "the list observes the kind screen";
  wxtest::Pump();
  EXPECT_EQ(list()->backups(), devices);
  EXPECT_EQ(grid()->GetNumberRows(), 2);
  EXPECT_EQ(frame()->Backups(), devices);
  ASSERT_FALSE(grid()->GetSelectedRowsAll().empty());
  EXPECT_EQ(grid()->GetSelectedRowsAll()[0], 1) << "the choice stays";
}

TEST_F(ListScreen, NextOpensTheRowThatTheKeysMovedTheSelectionTo) {
  AddInfoBackup(backups_, "a1", "Maya's Phone", "F17", 400000000);
  AddInfoBackup(backups_, "b2", "Leo's Tablet", "DMP", 370000000);
  AddInfoBackup(backups_, "c3", "Ana", "X9", 380000000);
  Start();
  Recorder recorder;
  list()->Attach(&recorder);
  const std::vector<Device*> devices = list()->backups();
  ASSERT_EQ(devices.size(), 3u);
  wxWindow& cells = *grid()->GetGridWindow();
  const int rowHeight = grid()->GetDefaultRowSize();
  SendMouse(cells, wxEVT_LEFT_DOWN, wxPoint(100, rowHeight / 2));
  SendMouse(cells, wxEVT_LEFT_UP, wxPoint(100, rowHeight / 2));
  struct Case {
    int key;
    size_t opened;
  };
  // Tab moves the focus on and leaves the row chosen.
  for (const Case& c : {Case{WXK_DOWN, 1}, Case{WXK_PAGEDOWN, 2}, Case{WXK_UP, 1}, Case{WXK_TAB, 1}}) {
    SendKey(cells, c.key);
    PressNext();
    ASSERT_FALSE(list()->IsShown()) << "key " << c.key << ": Next opened nothing";
    EXPECT_EQ(recorder.values.back(), reinterpret_cast<intptr_t>(devices[c.opened])) << "key " << c.key;
    // Back, once the data-kind screen has read the backup.
    ASSERT_TRUE(wxtest::PumpUntil([this] { return frame()->kind_window()->pending_jobs() == 0; }));
    PressButton(*frame()->kind_window(), RwRecoveryKindWindow::ID_KIND_BACK);
    ASSERT_TRUE(list()->IsShown());
  }
}

// Next and Recover, under it on the data-kind screen, share a point.
TEST_F(ListScreen, ADoubleClickOnNextOpensTheBackupAndPressesNothingOnTheNextScreen) {
  AddInfoBackup(backups_, "a1", "Maya's Phone", "F17", 400000000);
  Start();
  grid()->SelectRow(0);
  RwBitmapButton* next = Next();
  RwBitmapButton* recover = ButtonOf(*frame()->kind_window(), RwRecoveryKindWindow::ID_KIND_RECOVER);
  ASSERT_NE(next, nullptr);
  ASSERT_NE(recover, nullptr);
  const wxRect both = next->GetScreenRect().Intersect(recover->GetScreenRect());
  ASSERT_FALSE(both.IsEmpty()) << "the layout keeps Recover under Next";
  const wxPoint at = both.GetTopLeft() + wxPoint(2, 2);
  const long time = 1L << 30;
  SendMouseAt(time, *next, wxEVT_LEFT_DOWN, next->ScreenToClient(at));
  SendMouseAt(time + 10, *next, wxEVT_LEFT_UP, next->ScreenToClient(at));
  ASSERT_TRUE(frame()->kind_window()->IsShown());
  // GTK gives the second press to Recover as a press of its own; a message
  // box would fail the test.
  SendMouseAt(time + 120, *recover, wxEVT_LEFT_DOWN, recover->ScreenToClient(at));
  SendMouseAt(time + 130, *recover, wxEVT_LEFT_UP, recover->ScreenToClient(at));
  wxtest::Pump();
  EXPECT_TRUE(frame()->kind_window()->IsShown());
  EXPECT_NE(recover->GetState(), RwBitmapButton::kReleased) << "Recover took a click";
}

}  // namespace
}  // namespace app
