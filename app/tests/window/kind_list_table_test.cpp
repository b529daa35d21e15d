// The list grid's table under a grid of its own: rows over a kind list,
// ticks dropped with each list shown, titles kept as columns come, and only
// the deletions that keep row i record i.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>

#include "kv_ib.h"
#include "window/bv_grid.h"
#include "window/content/kind_columns.h"
#include "window/content/kind_list_table.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Each test puts a KindListTable under a real grid and works it from both sides: Show and the tick
// calls go to the table, while row counts, titles and deletions go through the grid. The records
// are notes made here, note i titled "note i" and dated January i + 1; the format's fixed zero
// fits counts up to 9.
KindList Notes(int count) {
  KindList notes(KindNote);
  for (int i = 0; i < count; ++i) {
    auto note = std::make_unique<Note>();
    note->title = wxString::Format("note %d", i);
    note->create_date = wxString::Format("2014-01-0%d 10:00:00", i + 1);
    notes.Add(std::move(note));
  }
  return notes;
}

class KindListTableTest : public testing::Test {
 protected:
  KindListTableTest() {
    grid_->Create(frame_, wxID_ANY);
    // The grid takes ownership of the table, so the fixture never deletes it.
    grid_->SetTable(table_, true);
    grid_->AppendCols(3);
  }
  ~KindListTableTest() override {
    // Destroy only schedules a top-level window's deletion; pumping lets it happen while notes_,
    // which the table may still point to, is alive.
    frame_->Destroy();
    wxtest::Pump();
  }

  wxFrame* frame_ = new wxFrame(nullptr, wxID_ANY, "table");
  BvGrid* grid_ = new BvGrid();
  KindListTable* table_ = new KindListTable();  // the grid's
  const KindList notes_ = Notes(4);
};

TEST_F(KindListTableTest, ShowsTheListsRecordsInOrderUnticked) {
  table_->Show(&notes_, LayoutOf(KindNote));
  ASSERT_EQ(grid_->GetNumberRows(), 4);
  EXPECT_EQ(table_->Label(2), "2014-01-03 10:00:00");
  EXPECT_EQ(grid_->GetCellValue(2, 1), "note 2");
  EXPECT_EQ(grid_->GetCellValue(2, 0), "") << "drawn beside the tick";
  // Rows run from 0 to 3, so row 4 is the first without a record and gives an empty text.
  EXPECT_EQ(table_->Label(4), "");
  EXPECT_TRUE(grid_->IsReadOnly(1, 1));

  table_->SetTicked(3, true);
  table_->Toggle(1);
  // Row 9 does not exist; ticking it must leave no trace in TickedRows.
  table_->SetTicked(9, true);
  EXPECT_EQ(table_->TickedRows(), (std::vector<int>{1, 3}));
  // Showing the very same list again still drops the ticks.
  table_->Show(&notes_, LayoutOf(KindNote));
  EXPECT_TRUE(table_->TickedRows().empty());
  table_->TickAll(true);
  EXPECT_EQ(table_->TickedRows(), (std::vector<int>{0, 1, 2, 3}));
  table_->Show(nullptr, LayoutOf(KindNote));
  EXPECT_EQ(grid_->GetNumberRows(), 0);
}

TEST_F(KindListTableTest, KeepsItsTitlesAsColumnsAreAdded) {
  grid_->SetColLabelValue(0, "Date Time");
  grid_->AppendCols(2);
  EXPECT_EQ(grid_->GetNumberCols(), 5);
  EXPECT_EQ(grid_->GetColLabelValue(0), "Date Time");
  grid_->SetColLabelValue(4, "Last");
  EXPECT_EQ(grid_->GetColLabelValue(4), "Last");
  // Asking for the title of a column past the fifth gives an empty text.
  EXPECT_EQ(grid_->GetColLabelValue(7), "");
}

TEST_F(KindListTableTest, DeletesRowsOnlyUpToTheLast) {
  table_->Show(&notes_, LayoutOf(KindNote));
  table_->SetTicked(1, true);
  table_->SetTicked(3, true);
  // Removing rows 1 and 2 would put record 3 on row 1, so the table refuses and keeps all four
  // rows.
  EXPECT_FALSE(grid_->DeleteRows(1, 2)) << "rows after them would no longer be their records";
  EXPECT_EQ(grid_->GetNumberRows(), 4);
  EXPECT_TRUE(grid_->DeleteRows(3, 1));
  EXPECT_EQ(grid_->GetNumberRows(), 3);
  // The tick of the deleted row 3 goes with it; the one on row 1 stays.
  EXPECT_EQ(table_->TickedRows(), std::vector<int>{1});
  EXPECT_TRUE(grid_->DeleteAllRows());
  EXPECT_EQ(grid_->GetNumberRows(), 0);
  EXPECT_TRUE(table_->TickedRows().empty());
  // With no rows left, deleting all of them reports failure.
  EXPECT_FALSE(grid_->DeleteAllRows());
}

}  // namespace
}  // namespace app
