// A grid cell of the backup list's device-name column: a small icon (a lock
// or a delete mark) 4 pixels from the left edge and a text beside it, both
// centred vertically. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/grid.h>

#include <memory>

namespace app {

class RwPdfItemGridCellRenderer : public wxGridCellStringRenderer {
 public:
  enum IconMode { kNoIcon = 0, kLockIcon = 1, kDeleteIcon = 2 };

  // Loads both icons from the theme; a missing one is not drawn.
  RwPdfItemGridCellRenderer();
  ~RwPdfItemGridCellRenderer() override;

  // 0 no icon, 1 the lock, 2 the delete mark; any other value draws none.
  void SetIconMode(int mode);
  void SetText(const wxString& text);
  const wxString& text() const { return text_; }

  // The string cell, then the icon and the text, which starts past the
  // lock's width in every mode and is cut at the cell's right edge.
  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override;

 private:
  // The mode's icon; nullptr for none.
  const wxBitmap* Icon() const;

  std::unique_ptr<wxBitmap> delete_icon_;
  std::unique_ptr<wxBitmap> lock_icon_;
  int icon_mode_ = kNoIcon;
  wxString text_;
};

}  // namespace app
