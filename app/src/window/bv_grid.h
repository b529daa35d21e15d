// The program's one grid: wxGrid with two mouse rules (Ctrl+click toggles a
// row in the selection, a click below the last row clears it), a row
// selection that follows the keyboard, a selection that stays readable
// while another window has the focus, and the row, column and cell
// operations that the screens use in place of the raw wxGrid ones. GUI
// thread only.
#pragma once

#include <wx/grid.h>

namespace app {

class BvGrid : public wxGrid {
 public:
  BvGrid();
  BvGrid(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
         long style = wxWANTS_CHARS, const wxString& name = wxGridNameStr);

  // The grid, its smallest column width 1 (so that 1-pixel placeholder
  // columns keep their width), the press rule of its cell window and the
  // selection's text colour by focus; false when the grid could not be
  // created.
  bool Create(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxWANTS_CHARS, const wxString& name = wxGridNameStr);

  // The selected rows, then the rows of each selected block in ascending
  // order, duplicates kept: rows selected as 3 then 1 give 1, 3, 3, 1.
  wxArrayInt GetSelectedRowsAll() const;
  // The cell's renderer or editor, borrowed from the grid: the caller never
  // releases it.
  wxGridCellRenderer* GetCellRendererPtr(int row, int col) const;
  wxGridCellEditor* GetCellEditorPtr(int row, int col) const;
  // Repaints the cell, background erased; nothing for a hidden cell.
  void RefreshCell(int row, int col);
  // Hides every column from `first` on.
  void HideColsFrom(int first);
  bool DeleteAllRows();
  // False for a count of 0, otherwise the grid's DeleteRows / DeleteCols.
  bool RemoveRows(int pos, int num, bool updateLabels = true);
  bool RemoveCols(int pos, int num, bool updateLabels = true);
  // The column's title and width; a negative width hides it.
  void SetColumn(int col, const wxString& label, int width);

 private:
  void OnCellLeftClick(wxGridEvent& event);
  void OnGridWindowLeftDown(wxMouseEvent& event);
  // In a grid of rows, a key that moves the cursor makes its row the
  // selection (wxGrid clears the selection and selects nothing), and Tab
  // moves the focus on (wxGrid moves the cursor to the next cell, which
  // clears the selection too).
  void OnKeyDown(wxKeyEvent& event);
  void OnTabbing(wxGridEvent& event);
  // The focus to the next (or previous) of the parent's children that takes
  // it from the keyboard, round to the first (or the last).
  void FocusSibling(bool forward);
  bool SelectsRows() const { return GetSelectionMode() == wxGridSelectRows; }
  // Without the focus wxGrid draws the selection on a light grey, where the
  // selection's white text hardly shows: the cells' own text colour then.
  void OnGridWindowFocus(wxFocusEvent& event);
  void UseSelectionText(bool focused);

  wxDECLARE_CLASS(BvGrid);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
