// RwPhotoCheckCellRender: the native check box, frame, thumbnail and label.
#include "window/rw_photo_check_cell_render.h"

#include <wx/dc.h>
#include <wx/renderer.h>

#include <utility>

#include "window/thumbnail_bitmaps.h"

namespace app {
namespace {

constexpr int kThumbnailInset = 6;
constexpr int kLabelGap = 4;

// Asked once per run, of a real window: the native renderer asserts without one.
wxSize CheckBoxSize(wxWindow& grid) {
  static const wxSize size = wxRendererNative::Get().GetCheckBoxSize(&grid);
  return size;
}

}  // namespace

RwPhotoCheckCellRender::RwPhotoCheckCellRender() = default;

RwPhotoCheckCellRender::~RwPhotoCheckCellRender() = default;

void RwPhotoCheckCellRender::SetLabel(const wxString& label) { label_ = label; }

void RwPhotoCheckCellRender::SetBitmap(const wxBitmap* bitmap) { thumbnail_ = bitmap; }

void RwPhotoCheckCellRender::SetThumbnail(std::shared_ptr<const PhotoThumbnail> thumbnail,
                                          std::shared_ptr<ThumbnailBitmaps> bitmaps) {
  photo_ = std::move(thumbnail);
  bitmaps_ = std::move(bitmaps);
}

void RwPhotoCheckCellRender::SetCentred() { centred_ = true; }

void RwPhotoCheckCellRender::SetChecked(bool checked) { checked_ = checked; }

RwPhotoCheckCellRender* RwPhotoCheckCellRender::Toggle() {
  checked_ = !checked_;
  return this;
}

bool RwPhotoCheckCellRender::IsChecked() const { return checked_; }

void RwPhotoCheckCellRender::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                                  bool isSelected) {
  // The cell's background, leaving its brush on the DC.
  wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
  const wxSize box = CheckBoxSize(grid);
  const wxRect boxRect(rect.x + box_x_, centred_ ? rect.y + (rect.height - box.y) / 2 : rect.y + box_y_, box.x,
                       box.y);
  if (checked_ && !centred_) {
    dc.SetPen(wxPen(*wxBLUE, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2);
  }
  wxRendererNative::Get().DrawCheckBox(&grid, dc, boxRect, checked_ ? int(wxCONTROL_CHECKED) : 0);
  const wxBitmap* picture = photo_ != nullptr && bitmaps_ != nullptr ? &bitmaps_->Get(photo_) : thumbnail_;
  if (picture != nullptr && picture->IsOk()) {
    dc.DrawBitmap(*picture, rect.x + kThumbnailInset, rect.y + kThumbnailInset, false);
  }
  // The base drawing sets no font or text colour: the DC would still hold
  // the last cell's. This gives the cell's (the selection's when selected)
  // over a transparent text background.
  SetTextColoursAndFont(grid, attr, dc, isSelected);
  wxDCClipper clip(dc, rect);
  dc.DrawText(label_, boxRect.x + box.x + kLabelGap, boxRect.y);
}

wxSize RwPhotoCheckCellRender::GetBestSize(wxGrid& grid, wxGridCellAttr&, wxDC&, int, int) {
  return CheckBoxSize(grid);
}

wxGridCellRenderer* RwPhotoCheckCellRender::Clone() const { return new RwPhotoCheckCellRender(); }

}  // namespace app
