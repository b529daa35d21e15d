// The grid: its two mouse rules, driven through the cell window as wxGrid
// receives presses, the keys that move the selected row of a grid of rows,
// and its row, column and cell operations.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "apptest/mouse.h"
#include "window/bv_grid.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Puts a grid of 5 rows and 3 columns in a shown frame, sends mouse and key events to its cell
// window, and reads back selection, cursor, sizes and repainted area. Fixed row heights and hidden
// labels let a test work out the point of a row by multiplication, as InRow does while the grid is
// unscrolled. Tests about scrolling or paging first append 45 rows, which makes 50 rows or 1000
// pixels in a window 300 high. After a change of size or scroll position they pump events before
// relying on the new layout.
constexpr int kRowHeight = 20;

std::vector<int> Rows(const wxArrayInt& rows) { return std::vector<int>(rows.begin(), rows.end()); }

class GridTest : public testing::Test {
 protected:
  GridTest() : frame_(wxSize(400, 300)) {
    // The parent frame owns the grid and deletes it, so the fixture keeps a plain pointer.
    grid_ = new BvGrid();
    EXPECT_TRUE(grid_->Create(frame_.get(), wxID_ANY, wxPoint(0, 0), wxSize(400, 300), wxWANTS_CHARS));
    grid_->CreateGrid(5, 3, wxGrid::wxGridSelectRows);
    grid_->SetDefaultRowSize(kRowHeight, true);
    // Without labels the cell window starts at the grid's top left corner, and y 0 is the top of
    // row 0.
    grid_->SetColLabelSize(0);
    grid_->SetRowLabelSize(0);
    wxtest::Pump();
  }

  // A press and its release in the cell window, as the mouse gives them.
  void Click(const wxPoint& at, bool control = false) {
    // wxGrid takes mouse events through this child window; sent to the grid itself, they would not
    // reach the cells.
    wxWindow& cells = *grid_->GetGridWindow();
    SendMouse(cells, wxEVT_LEFT_DOWN, at, true, control);
    SendMouse(cells, wxEVT_LEFT_UP, at, false, control);
  }
  // The middle of the row, for example y 50 for row 2. It takes no account of scrolling, so
  // callers need the grid at its top.
  static wxPoint InRow(int row) { return wxPoint(10, row * kRowHeight + kRowHeight / 2); }

  ShownFrame frame_;
  BvGrid* grid_;
};

TEST_F(GridTest, SelectedRowsAllListsRowsThenEachBlocksRows) {
  struct Case {
    const char* name;
    wxGrid::wxGridSelectionModes mode;
    std::function<void(BvGrid&)> select;
    std::vector<int> rows;
  };
  // In row mode a selected row appears twice: first in the ascending list of rows, then once more
  // from its block, in the order of selection. Rows 3 then 1 therefore give 1, 3, 3, 1. In cell
  // mode there is no list of whole rows, and the rows of the blocks alone remain.
  const Case cases[] = {
      {"nothing", wxGrid::wxGridSelectRows, [](BvGrid&) {}, {}},
      {"rows 3 then 1", wxGrid::wxGridSelectRows,
       [](BvGrid& g) {
         g.SelectRow(3);
         g.SelectRow(1, true);
       },
       {1, 3, 3, 1}},
      {"a block of rows", wxGrid::wxGridSelectRows, [](BvGrid& g) { g.SelectBlock(2, 0, 4, 2); }, {2, 3, 4, 2, 3, 4}},
      {"a block of cells", wxGrid::wxGridSelectCells, [](BvGrid& g) { g.SelectBlock(1, 1, 2, 1); }, {1, 2}},
      {"one cell", wxGrid::wxGridSelectCells, [](BvGrid& g) { g.SelectBlock(4, 2, 4, 2); }, {4}},
  };
  for (const Case& c : cases) {
    // Clears first, so that nothing selected by the case before is carried into the new mode and
    // its result.
    grid_->ClearSelection();
    grid_->SetSelectionMode(c.mode);
    c.select(*grid_);
    EXPECT_EQ(Rows(grid_->GetSelectedRowsAll()), c.rows) << c.name;
  }
}

TEST_F(GridTest, CtrlClickTogglesOneRowAndKeepsTheRest) {
  grid_->SelectRow(1);
  grid_->SelectRow(3, true);
  const wxGridCellCoords cursor(grid_->GetGridCursorRow(), grid_->GetGridCursorCol());
  Click(InRow(3), true);
  EXPECT_FALSE(grid_->IsInSelection(3, 0));
  EXPECT_TRUE(grid_->IsInSelection(1, 0));
  Click(InRow(4), true);
  EXPECT_TRUE(grid_->IsInSelection(4, 0));
  EXPECT_TRUE(grid_->IsInSelection(1, 0));
  EXPECT_EQ(wxGridCellCoords(grid_->GetGridCursorRow(), grid_->GetGridCursorCol()), cursor) << "the cursor stays";
}

TEST_F(GridTest, APlainClickIsTheGridsOwn) {
  grid_->SelectRow(1);
  grid_->SelectRow(3, true);
  Click(InRow(2));
  EXPECT_EQ(Rows(grid_->GetSelectedRows()), std::vector<int>{2});
  EXPECT_EQ(grid_->GetGridCursorRow(), 2);
}

TEST_F(GridTest, APressBelowTheLastRowClearsTheSelection) {
  grid_->SelectRow(1);
  Click(InRow(1) + wxPoint(0, 1));
  EXPECT_TRUE(grid_->IsSelection()) << "a press on a row";
  grid_->SelectRow(3, true);
  // The five rows end at y 100, so this press at y 130 meets no row.
  Click(wxPoint(10, 5 * kRowHeight + 30));
  EXPECT_FALSE(grid_->IsSelection());
}

TEST_F(GridTest, APressBelowTheLastRowOfAScrolledGridClearsTheSelection) {
  grid_->AppendRows(45);
  // One scroll unit becomes one row.
  grid_->SetScrollLineY(kRowHeight);
  wxtest::Pump();
  grid_->Scroll(0, 40);
  wxtest::Pump();
  ASSERT_GT(grid_->GetViewStart().y, 0);
  // The lower edge of the last row in window coordinates. Scrolled down by 720 pixels it would be
  // 280, and a press at 282 lies below all rows; read without the scroll offset, 282 would fall in
  // row 14 and clear nothing.
  const int bottom = grid_->CalcScrolledPosition(wxPoint(0, 50 * kRowHeight)).y;
  ASSERT_LT(bottom, grid_->GetGridWindow()->GetClientSize().y) << "room below the last row";
  grid_->SelectRow(48);
  Click(wxPoint(10, bottom + 2));
  EXPECT_FALSE(grid_->IsSelection());
}

TEST_F(GridTest, AKeyThatMovesTheCursorSelectsItsRow) {
  grid_->AppendRows(45);
  wxtest::Pump();
  struct Case {
    const char* name;
    int key;
    int row;  // -1: more than half a page down
  };
  const Case cases[] = {
      {"Down", WXK_DOWN, 2}, {"Up", WXK_UP, 0}, {"Return", WXK_RETURN, 2},
      {"Right, in the same row", WXK_RIGHT, 1}, {"Page Down", WXK_PAGEDOWN, -1},
  };
  for (const Case& c : cases) {
    // The case before may have scrolled the grid, and InRow counts from an unscrolled top.
    grid_->Scroll(0, 0);
    Click(InRow(1));
    SendKey(*grid_->GetGridWindow(), c.key);
    const int row = grid_->GetGridCursorRow();
    if (c.row >= 0) {
      EXPECT_EQ(row, c.row) << c.name;
    } else {
      // Half a page is 300 / 20 / 2 = 7 rows, so from row 1 the cursor must pass row 8. The exact
      // page step is left to wxGrid.
      EXPECT_GT(row, 1 + 300 / kRowHeight / 2) << c.name;
    }
    EXPECT_EQ(Rows(grid_->GetSelectedRows()), std::vector<int>{row}) << c.name;
    EXPECT_TRUE(grid_->IsVisible(row, 0)) << c.name;
  }
  // Starts where the last case of the table, Page Down, left the cursor, so that case has to stay
  // last.
  SendKey(*grid_->GetGridWindow(), WXK_PAGEUP);
  EXPECT_LT(grid_->GetGridCursorRow(), 3);
  EXPECT_EQ(Rows(grid_->GetSelectedRows()), std::vector<int>{grid_->GetGridCursorRow()});
  // Shift still extends the selection; Tab, which moves the focus on, leaves
  // it and the cursor where they are.
  grid_->Scroll(0, 0);
  Click(InRow(1));
  SendKey(*grid_->GetGridWindow(), WXK_DOWN, true);
  EXPECT_EQ(Rows(grid_->GetSelectedRows()), (std::vector<int>{1, 2}));
  SendKey(*grid_->GetGridWindow(), WXK_TAB);
  EXPECT_EQ(Rows(grid_->GetSelectedRows()), (std::vector<int>{1, 2}));
  // The cursor is still where the click put it, though the selection now reaches row 2.
  EXPECT_EQ(wxGridCellCoords(grid_->GetGridCursorRow(), grid_->GetGridCursorCol()), wxGridCellCoords(1, 0));
}

TEST_F(GridTest, ColumnsAreHiddenSizedAndNamed) {
  // Columns 0 to 2 exist, so 3 is the first index past them.
  grid_->HideColsFrom(3);
  EXPECT_EQ(grid_->GetColSize(2), grid_->GetDefaultColSize()) << "from the column count: nothing";
  grid_->HideColsFrom(1);
  EXPECT_EQ(grid_->GetColSize(0), grid_->GetDefaultColSize());
  EXPECT_EQ(grid_->GetColSize(1), 0);
  EXPECT_EQ(grid_->GetColSize(2), 0);
  grid_->SetColumn(0, "Name", 1);
  EXPECT_EQ(grid_->GetColSize(0), 1) << "a 1-pixel placeholder keeps its width";
  EXPECT_EQ(grid_->GetColLabelValue(0), "Name");
  grid_->SetColumn(1, "Date", -5);
  EXPECT_EQ(grid_->GetColSize(1), 0);
}

TEST_F(GridTest, RowsAndColumnsAreRemovedOnlyForACount) {
  EXPECT_FALSE(grid_->RemoveRows(0, 0));
  EXPECT_FALSE(grid_->RemoveCols(1, 0));
  EXPECT_EQ(grid_->GetNumberRows(), 5);
  // Removes two columns starting at index 1, which leaves column 0.
  EXPECT_TRUE(grid_->RemoveCols(1, 2));
  EXPECT_EQ(grid_->GetNumberCols(), 1);
  EXPECT_TRUE(grid_->RemoveRows(1, 1));
  EXPECT_TRUE(grid_->DeleteAllRows());
  EXPECT_EQ(grid_->GetNumberRows(), 0);
  EXPECT_FALSE(grid_->DeleteAllRows()) << "a grid without rows";
  Click(InRow(0));  // a press in a grid without rows
}

TEST_F(GridTest, ACellRendererIsLentWithoutAReference) {
  auto* renderer = new wxGridCellStringRenderer();
  grid_->SetCellRenderer(2, 1, renderer);
  const int references = renderer->GetRefCount();
  // wxGrid's own GetCellRenderer adds a reference that the caller must release. This pointer comes
  // without one, so callers must not call DecRef on it and may use it only while the grid keeps
  // the renderer.
  EXPECT_EQ(grid_->GetCellRendererPtr(2, 1), renderer);
  EXPECT_EQ(grid_->GetCellRendererPtr(2, 1), renderer);
  EXPECT_EQ(renderer->GetRefCount(), references);
  wxGridCellEditor* editor = grid_->GetCellEditorPtr(2, 1);
  ASSERT_NE(editor, nullptr);
  const int editorReferences = editor->GetRefCount();
  // The result is dropped on purpose: only the effect of another call on the count matters.
  grid_->GetCellEditorPtr(2, 1);
  EXPECT_EQ(editor->GetRefCount(), editorReferences);
}

TEST_F(GridTest, RefreshCellRepaintsTheCellWhereItIsShown) {
  grid_->AppendRows(45);
  grid_->SetScrollLineY(kRowHeight);
  // GTK repaints a box around everything invalid, and the overlay scroll bar
  // keeps invalidating its strip.
  grid_->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
  wxtest::Pump();
  wxRegion repainted;
  grid_->GetGridWindow()->Bind(wxEVT_PAINT, [this, &repainted](wxPaintEvent& event) {
    // The update region is valid only inside a paint handler. The regions are united because a
    // repaint may arrive in several events.
    repainted.Union(grid_->GetGridWindow()->GetUpdateRegion());
    // Lets the grid's own paint handler run as well.
    event.Skip();
  });
  // CellToRect gives the place in the unscrolled grid: row 8 starts at y 160, and after scrolling
  // by 5 rows it is shown at y 60.
  const wxRect cell = grid_->CellToRect(8, 1);
  grid_->Scroll(0, 5);
  // Waits until the scroll's repaint has covered the top left corner, so that it is over before
  // the region is cleared.
  ASSERT_TRUE(wxtest::PumpUntil([&] { return repainted.Contains(wxRect(cell.GetSize())) == wxInRegion; }));
  const wxRect shown(grid_->CalcScrolledPosition(cell.GetPosition()), cell.GetSize());
  // If both places were the same, the check below could not tell them apart.
  ASSERT_NE(shown, cell);
  repainted.Clear();
  grid_->RefreshCell(8, 1);
  // A late repaint of the scroll could only hide a fault, never fail the test.
  EXPECT_TRUE(wxtest::PumpUntil([&] { return repainted.Contains(shown) == wxInRegion; }, std::chrono::seconds(2)))
      << "the cell where it is shown, not at its place in the unscrolled grid";
}

}  // namespace
}  // namespace app
