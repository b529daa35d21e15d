// The list grid's table: its rows are the records of the kind list shown, in
// list order (row i is record i), its columns those of the kind's layout, and
// each cell's text is read from the record when the grid draws it, so that
// showing 100,000 calls copies no text. A cell shows the DisplayLine of its
// value, so a note of 100,000 lines costs a paint what a short one costs. It
// keeps one tick per row, drawn with the row's first value by the check
// renderer, and the columns' titles, which it draws whole in the grid's low
// label row. GUI thread only.
#pragma once

#include <wx/grid.h>

#include <cstddef>
#include <vector>

#include "domain/kind_obj.h"
#include "window/content/kind_columns.h"

namespace app {

class KindListTable : public wxGridTableBase {
 public:
  KindListTable();
  ~KindListTable() override;
  KindListTable(const KindListTable&) = delete;
  KindListTable& operator=(const KindListTable&) = delete;

  // Shows `list` (a list of the layout's kind, or NULL for none) from now
  // on, every row unticked; the rows shown before are deleted first. Both
  // must outlive their showing.
  void Show(const KindList* list, const KindLayout* layout);
  const KindList* list() const { return list_; }

  // The row's first value as its tick is drawn with it (its DisplayLine).
  wxString Label(int row) const;

  bool IsTicked(int row) const;
  // Rows outside the table are left alone.
  void SetTicked(int row, bool ticked);
  void Toggle(int row);
  void TickAll(bool ticked);
  // The ticked rows, ascending.
  std::vector<int> TickedRows() const;

  int GetNumberRows() override;
  int GetNumberCols() override;
  // The cell's DisplayLine; column 0's value is drawn by its renderer,
  // beside the tick: empty here.
  wxString GetValue(int row, int col) override;
  // Whether the cell's value is empty, without making its display form.
  bool IsEmptyCell(int row, int col) override;
  // The cells are read-only.
  void SetValue(int row, int col, const wxString& value) override;
  bool AppendCols(size_t count) override;
  // Row i is record i, so only rows up to the last can go: a range that
  // stops short of the last row is refused (false).
  bool DeleteRows(size_t pos, size_t count) override;
  wxString GetColLabelValue(int col) override;
  void SetColLabelValue(int col, const wxString& title) override;
  // Column 0 has the tick renderer, the others left-aligned, vertically
  // centred text; every cell is read-only. Cells have no attributes of their
  // own: what is set on one is dropped.
  wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;
  bool CanHaveAttributes() override { return false; }

 private:
  bool HasRow(int row) const { return row >= 0 && size_t(row) < rows_; }
  // The record's whole text of the cell; empty outside the table.
  const wxString& Field(int row, int col) const;
  void Notify(int message, int first, int second = -1);

  const KindList* list_ = nullptr;
  const KindLayout* layout_ = nullptr;
  size_t rows_ = 0;
  std::vector<char> ticks_;  // one per row
  std::vector<wxString> titles_;  // one per column
  wxGridCellAttr* tick_attr_;
  wxGridCellAttr* text_attr_;
};

}  // namespace app
