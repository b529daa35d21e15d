// RwPdfItemGridCellRenderer: the icon and the text over the string cell.
#include "window/rw_pdf_item_grid_cell_renderer.h"

#include <wx/dc.h>

#include "util/image_util.h"

namespace app {
namespace {

constexpr int kIconGap = 4;

}  // namespace

RwPdfItemGridCellRenderer::RwPdfItemGridCellRenderer()
    : delete_icon_(ImageUtil::LoadSkinBitmap("image/base/delete.png", wxBITMAP_TYPE_PNG)),
      lock_icon_(ImageUtil::LoadSkinBitmap("image/base/lock.png", wxBITMAP_TYPE_PNG)) {}

RwPdfItemGridCellRenderer::~RwPdfItemGridCellRenderer() = default;

void RwPdfItemGridCellRenderer::SetIconMode(int mode) { icon_mode_ = mode; }

void RwPdfItemGridCellRenderer::SetText(const wxString& text) { text_ = text; }

const wxBitmap* RwPdfItemGridCellRenderer::Icon() const {
  switch (icon_mode_) {
    case kLockIcon:
      return lock_icon_.get();
    case kDeleteIcon:
      return delete_icon_.get();
    default:
      return nullptr;
  }
}

void RwPdfItemGridCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row,
                                     int col, bool isSelected) {
  // Leaves the cell's font and text colours on the DC.
  wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
  // Both icons are placed by the lock's size; a missing lock counts 0 by 0.
  const wxSize lock = lock_icon_ != nullptr ? ImageUtil::SizeOf(*lock_icon_) : wxSize(0, 0);
  const wxBitmap* icon = Icon();
  if (icon != nullptr && icon->IsOk()) {
    dc.DrawBitmap(*icon, rect.x + kIconGap, rect.y + (rect.height - lock.y) / 2, true);
  }
  if (text_.empty()) return;
  const wxSize extent = dc.GetTextExtent(text_);
  wxDCClipper clip(dc, rect);
  dc.DrawText(text_, rect.x + lock.x + 2 * kIconGap, rect.y + (rect.height - extent.y) / 2);
}

}  // namespace app
