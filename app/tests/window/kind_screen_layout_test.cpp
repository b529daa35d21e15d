// The data-kind screen as it is built, on a test theme of solid pictures and
// a small layout: where every child stands, the tree's items, the grids'
// set-ups, the background and Back's greyed look; and a theme without the
// buttons' pictures.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "apptest/stand_in_service.h"
#include "apptest/theme_fixture.h"
#include "kv_ib.h"
#include "util/app_util.h"
#include "window/content/kind_columns.h"
#include "window/content/rw_recovery_kind_window.h"
#include "window/main_frame_idevice_backup.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

const wxColour kBackground(0x20, 0x40, 0x60);
const wxColour kBack(0x10, 0xA0, 0x30);
const wxColour kBackDisabled(0xB0, 0xB8, 0xC0);
const wxColour kRecover(0xC0, 0x30, 0x30);

// The screen at (0, 104) of a 900 by 640 window; its grid rectangle as the
// layout's worked example gives it.
const char kFace[] = R"(<face>
  <kindwindow x="0" y="104" width="900" height="536">
    <treectrl x="10" y="20" width="180" height="400"><colour x="1" y="2" width="3"/></treectrl>
    <grid x="200" y="50" width="600" height="400"/>
    <gauge x="16" y="500" width="420" height="4"/>
    <recover-button x="756" y="484"/>
    <back-button x="640" y="484"/>
    <grid-label size="7"/>
  </kindwindow>
</face>)";

std::vector<ThemeEntry> Pictures(bool buttons, bool disabled_back) {
  std::vector<ThemeEntry> entries = {
      {"image/base/bg.png", wxSize(900, 640), wxColour(0, 0, 0)},
      {"image/base/bg2.png", wxSize(900, 640), kBackground},
  };
  if (!buttons) return entries;
  for (const char* state : {"normal", "current", "pressed"}) {
    entries.push_back({std::string("image/content/back-") + state + ".png", wxSize(100, 34), kBack});
    entries.push_back({std::string("image/content/recover-") + state + ".png", wxSize(120, 34), kRecover});
  }
  if (disabled_back) entries.push_back({"image/content/back-disabled.png", wxSize(100, 34), kBackDisabled});
  return entries;
}

// The screen as the main frame builds it on the test theme and layout (the
// frame made as the program makes it, without the shipped layout that the
// program's start-up would read over the test's); the frame is closed, and
// gone, with the object.
class Built {
 public:
  explicit Built(bool buttons, bool disabled_back = true)
      : theme_(Pictures(buttons, disabled_back), kFace), frame_(new MainFrameIDeviceBackup()) {
    EXPECT_TRUE(frame_->CreateFrame(ID_MAIN_FRAME, GetProductName()));
    frame_->Show();
  }
  ~Built() {
    frame_->Close();
    EXPECT_TRUE(wxtest::PumpUntil([this] { return !frame_; }));
  }
  RwRecoveryKindWindow& screen() { return *frame_->kind_window(); }

 private:
  StandInService service_;
  ThemeFixture theme_;
  wxWeakRef<MainFrameIDeviceBackup> frame_;
};

wxRect RectOf(const wxWindow& window) { return wxRect(window.GetPosition(), window.GetSize()); }

TEST(KindScreenLayout, PlacesEveryChildByTheLayout) {
  Built built(true);
  RwRecoveryKindWindow& screen = built.screen();
  EXPECT_EQ(RectOf(screen), wxRect(0, 104, 900, 536));
  for (BvGrid* grid : {screen.list_grid(), screen.camera_roll_grid(), screen.photos_grid()}) {
    EXPECT_EQ(RectOf(*grid), wxRect(200, 50, 600, 400));
  }
  EXPECT_TRUE(screen.list_grid()->IsShown());
  EXPECT_FALSE(screen.camera_roll_grid()->IsShown());
  EXPECT_FALSE(screen.photos_grid()->IsShown());
  EXPECT_EQ(screen.check_all()->GetPosition(), wxPoint(204, 452));
  EXPECT_EQ(screen.check_all()->GetLabel(), "Check All");
  EXPECT_FALSE(screen.check_all()->GetValue());
  EXPECT_EQ(RectOf(*screen.message_window()), wxRect(480, 50, 320, 400));
  EXPECT_FALSE(screen.message_window()->IsShown());
  EXPECT_EQ(RectOf(*screen.gauge()), wxRect(16, 500, 420, 4));
  EXPECT_EQ(screen.gauge()->GetRange(), 100);
  EXPECT_EQ(screen.gauge()->GetValue(), 0);
  EXPECT_EQ(RectOf(*screen.back_button()), wxRect(640, 484, 100, 34));
  wxWindow* recover = nullptr;
  for (wxWindow* child : screen.GetChildren()) {
    if (child->GetId() == RwRecoveryKindWindow::ID_KIND_RECOVER) recover = child;
  }
  ASSERT_NE(recover, nullptr);
  EXPECT_EQ(RectOf(*recover), wxRect(756, 484, 120, 34));
  EXPECT_TRUE(screen.back_button()->IsEnabled());
  EXPECT_EQ(RectOf(*screen.tree()), wxRect(10, 20, 180, 400));
  EXPECT_EQ(screen.tree()->GetBackgroundColour(), wxColour(1, 2, 3));
  // The screen paints its piece of bg2.png.
  EXPECT_EQ(HexAt(Rendered(screen), 5, 5), Hex(kBackground));
}

TEST(KindScreenLayout, TheTreeListsTheTenKindsUncountedWithTheirIcons) {
  Built built(true);
  RwTreeCtrl& tree = *built.screen().tree();
  const char* labels[] = {"Call History", "Contacts",  "Messages",    "Notes",       "Safari",
                          "Calendar",     "Reminders", "Voice Memos", "Camera Roll", "Photos"};
  wxTreeItemIdValue cookie;
  wxTreeItemId item = tree.GetFirstChild(tree.GetRootItem(), cookie);
  for (int kind = 0; kind < 10; ++kind, item = tree.GetNextChild(tree.GetRootItem(), cookie)) {
    ASSERT_TRUE(item.IsOk()) << kind;
    EXPECT_EQ(item, built.screen().KindItem(kind));
    EXPECT_EQ(tree.GetItemText(item), labels[kind]);
    EXPECT_EQ(KindLabel(kind), labels[kind]);
    EXPECT_EQ(tree.GetItemImage(item), kind);
    EXPECT_EQ(tree.GetItemImage(item, wxTreeItemIcon_Selected), kind);
  }
  EXPECT_FALSE(item.IsOk());
  EXPECT_TRUE(tree.HasFlag(wxTR_HIDE_ROOT));
  EXPECT_EQ(tree.GetIndent(), 4u);
}

TEST(KindScreenLayout, TheGridsAreSetUpForTheirItems) {
  Built built(true);
  BvGrid& list = *built.screen().list_grid();
  EXPECT_EQ(list.GetNumberCols(), 9);
  EXPECT_EQ(list.GetNumberRows(), 0);
  EXPECT_EQ(list.GetColLabelSize(), 12);
  EXPECT_EQ(list.GetRowLabelSize(), 0);
  EXPECT_EQ(list.GetDefaultRowSize(), 36);
  EXPECT_EQ(list.GetSelectionMode(), wxGrid::wxGridSelectRows);
  EXPECT_EQ(list.GetLabelFont().GetPointSize(), 7);
  for (int col = 0; col < 9; ++col) {
    EXPECT_EQ(list.GetColSize(col), 1) << col;
    EXPECT_EQ(list.GetColLabelValue(col), ".") << col;
  }
  for (BvGrid* photos : {built.screen().camera_roll_grid(), built.screen().photos_grid()}) {
    EXPECT_EQ(photos->GetNumberCols(), 5);
    EXPECT_EQ(photos->GetColLabelSize(), 0);
    EXPECT_EQ(photos->GetRowLabelSize(), 32);
    EXPECT_EQ(photos->GetDefaultRowSize(), 140);
    EXPECT_EQ(photos->GetSelectionMode(), wxGrid::wxGridSelectCells);
    for (int col = 0; col < 5; ++col) EXPECT_EQ(photos->GetColSize(col), 112) << col;
  }
}

// The ink of `title` drawn by the list grid's title renderer into a column
// of the label row, given the rectangle wxGrid gives a native title (the
// column less 2 pixels all round).
wxRect TitleInk(BvGrid& grid, const wxString& title) {
  const wxSize column(140, grid.GetColLabelSize());
  wxBitmap bitmap(column.x, column.y, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxGridColumnHeaderRenderer& titles = grid.GetTable()->GetAttrProvider()->GetColumnHeaderRenderer(0);
    titles.DrawLabel(grid, dc, title, wxRect(wxPoint(0, 0), column).Deflate(2), wxALIGN_CENTRE, wxALIGN_CENTRE,
                     wxHORIZONTAL);
  }
  return InkBox(bitmap.ConvertToImage(), {*wxWHITE});
}

// The ink of `title` drawn whole in the grid's label font.
wxRect WholeInk(BvGrid& grid, const wxString& title) {
  wxBitmap bitmap(200, 60, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(grid.GetLabelFont());
    dc.SetTextForeground(grid.GetLabelTextColour());
    dc.DrawText(title, 10, 10);
  }
  return InkBox(bitmap.ConvertToImage(), {*wxWHITE});
}

TEST(KindScreenLayout, TheColumnTitlesStandWholeInTheirLowRow) {
  Built built(true);
  BvGrid& grid = *built.screen().list_grid();
  ASSERT_EQ(grid.GetColLabelSize(), 12);
  for (const char* title : {"Type", "Photo Number", "Job Title", "Staus", "Date Time"}) {
    const wxRect ink = TitleInk(grid, title);
    const wxRect whole = WholeInk(grid, title);
    EXPECT_EQ(ink.GetSize(), whole.GetSize()) << title << ": nothing cut off";
    EXPECT_LE(ink.GetBottom(), grid.GetColLabelSize() - 2) << title << ": above the header's bottom line";
  }
}

// Disabled, Back shows the theme's disabled picture, or without one its
// normal picture muted.
TEST(KindScreenLayout, BackLooksGreyedOnlyWhileDisabled) {
  for (const bool themed : {true, false}) {
    Built built(true, themed);
    RwBitmapButton& back = *built.screen().back_button();
    const wxPoint middle(50, 17);
    EXPECT_EQ(HexAt(Rendered(back), middle.x, middle.y), Hex(kBack));
    back.Disable();
    const wxColour greyed = ColourAt(Rendered(back), middle.x, middle.y);
    if (themed) {
      EXPECT_EQ(Hex(greyed), Hex(kBackDisabled));
    } else {
      // Each channel drawn towards a dark grey.
      EXPECT_LT(greyed.Green() - greyed.Red(), kBack.Green() - kBack.Red()) << Hex(greyed);
    }
    back.Enable(true);
    EXPECT_EQ(HexAt(Rendered(back), middle.x, middle.y), Hex(kBack));
  }
}

TEST(KindScreenLayout, AThemeWithoutTheButtonsPicturesStillBuildsTheScreen) {
  Built built(false);
  RwBitmapButton& back = *built.screen().back_button();
  back.Disable();
  back.Enable(true);
  EXPECT_TRUE(back.IsEnabled());
  EXPECT_EQ(built.screen().list_grid()->GetNumberCols(), 9);
}

}  // namespace
}  // namespace app
