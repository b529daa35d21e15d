// The data-kind screen on a large backup, read by the real library: a kind
// opens at its first row whatever the kind before it was scrolled to, in the
// list grid as in the photo grids.
#include <gtest/gtest.h>

#include "kind_screen_fixture.h"
#include "kit/large_backup.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Every kind many pages long; the whole run writes it once.
kit::LargeBackupSizes Sizes() {
  kit::LargeBackupSizes sizes;
  sizes.manifestRecords = 4000;
  sizes.contacts = 1500;
  sizes.calls = 3000;
  sizes.messages = 1800;
  sizes.conversations = 600;
  sizes.notes = 400;
  sizes.calendarItems = 400;
  sizes.safariItems = 400;
  sizes.voiceMemos = 100;
  sizes.photos = 400;
  return sizes;
}

class KindScreenOnLargeBackup : public KindScreenTest {
 protected:
  void SetUp() override {
    kit::WriteLargeBackup(backups_.AddBackup(kit::kLargeBackupName), Sizes());
    OpenFrame();
    ASSERT_EQ(frame()->Backups().size(), 1u);
    ChooseAndWait(*frame()->Backups().front());
  }

  // The user drags the grid's scroll bars to `row` and `col`.
  static void ScrollTo(BvGrid& grid, int row, int col = 0) {
    const wxRect cell = grid.CellToRect(row, col);
    int stepX = 0;
    int stepY = 0;
    grid.GetScrollPixelsPerUnit(&stepX, &stepY);
    grid.Scroll(cell.x / stepX, cell.y / stepY);
    wxtest::Pump();
  }

  static bool AtItsStart(BvGrid& grid) {
    return grid.GetViewStart() == wxPoint(0, 0) && grid.GetFirstFullyVisibleRow() == 0;
  }
};

TEST_F(KindScreenOnLargeBackup, EachKindOpensAtItsFirstRow) {
  BvGrid& list = *screen().list_grid();
  struct Step {
    int scrolled;  // the kind shown, scrolled to `row`
    int row;
    int col;
    int chosen;  // then this kind is chosen
  };
  const Step steps[] = {
      {KindCallHistory, 2000, 0, KindContact},
      {KindContact, 700, 8, KindSms},  // right as well as down
      {KindSms, 599, 0, KindCallHistory},
      {KindCallHistory, 2999, 0, KindNote},
      {KindNote, 300, 0, KindContact},
  };
  for (const Step& s : steps) {
    ASSERT_EQ(screen().current_kind(), s.scrolled);
    ScrollTo(list, s.row, s.col);
    ASSERT_GT(list.GetFirstFullyVisibleRow(), 100) << "kind " << s.scrolled << " scrolled";
    SelectKind(s.chosen);
    EXPECT_EQ(screen().current_kind(), s.chosen);
    EXPECT_TRUE(AtItsStart(list)) << "kind " << s.chosen << " after kind " << s.scrolled;
    wxtest::Pump();
    EXPECT_TRUE(AtItsStart(list)) << "kind " << s.chosen << " once idle";
  }

  // A photo grid keeps its cells between showings, and its scroll position.
  SelectKind(KindCameraRoll);
  ASSERT_TRUE(WaitIdle());
  BvGrid& photos = *screen().camera_roll_grid();
  ScrollTo(photos, photos.GetNumberRows() - 1);
  ASSERT_GT(photos.GetFirstFullyVisibleRow(), 10);
  SelectKind(KindPhotoStream);
  ASSERT_TRUE(WaitIdle());
  SelectKind(KindCameraRoll);
  EXPECT_TRUE(AtItsStart(photos));
}

}  // namespace
}  // namespace app
