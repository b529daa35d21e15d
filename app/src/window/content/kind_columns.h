// The list grid's layout of each list kind (call history to voice memos):
// the columns it shows, with their titles and widths, and the text of each
// cell of a record; and the tree's label of every kind. GUI thread only.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "domain/kind_obj.h"

namespace app {

// One column of a kind's layout.
struct KindColumn {
  const char* title;  // shown through the translation lookup
  int width;          // pixels; for a filling column, what it leaves of the grid
  bool fills;         // takes the grid's width less `width`

  // The column's width in a grid `grid_width` wide; a filling column keeps
  // at least 1 pixel.
  int WidthIn(int grid_width) const;
};

class KindLayout {
 public:
  virtual ~KindLayout() = default;

  const std::vector<KindColumn>& columns() const { return columns_; }
  // The width that the list grid narrows to for this kind; 0: it keeps the
  // width of the grid's rectangle.
  int narrowed_width() const { return narrowed_width_; }
  // The text of column `col` for record `row` of `list`, a list of this
  // kind, whole as the record holds it (windows show its DisplayLine); empty
  // for a column the layout lacks. It stays valid as long as the record.
  virtual const wxString& Value(const KindList& list, size_t row, size_t col) const = 0;

 protected:
  KindLayout(std::vector<KindColumn> columns, int narrowed_width)
      : columns_(std::move(columns)), narrowed_width_(narrowed_width) {}

 private:
  std::vector<KindColumn> columns_;
  int narrowed_width_;
};

// The layout of list kind `kind` (KindCallHistory to KindVoiceMemo); NULL for
// the photo kinds and any other code.
const KindLayout* LayoutOf(int kind);

// The tree's label of kind `kind` ("Call History" ... "Photos"); empty for a
// code above 9.
wxString KindLabel(int kind);

}  // namespace app
