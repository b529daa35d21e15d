// A grid cell drawn as a check box with a label beside it and, in the photo
// grids, a thumbnail above and a blue frame while checked. The renderer
// holds the cell's check state, which the screens read, set and toggle
// through it. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/grid.h>

#include <memory>

namespace app {

class PhotoThumbnail;
class ThumbnailBitmaps;

class RwPhotoCheckCellRender : public wxGridCellRenderer {
 public:
  RwPhotoCheckCellRender();
  ~RwPhotoCheckCellRender() override;

  void SetLabel(const wxString& label);
  const wxString& label() const { return label_; }
  // Drawn at the cell's top left corner; not owned (the photo keeps it).
  void SetBitmap(const wxBitmap* bitmap);
  // A photo's compact thumbnail, drawn in place of a bitmap: `bitmaps` makes
  // its bitmap when the cell is drawn, so that only cells on screen hold one.
  void SetThumbnail(std::shared_ptr<const PhotoThumbnail> thumbnail, std::shared_ptr<ThumbnailBitmaps> bitmaps);
  // The check box centred vertically, and no frame; there is no way back.
  void SetCentred();
  void SetChecked(bool checked);
  RwPhotoCheckCellRender* Toggle();
  bool IsChecked() const;

  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override;
  // The native check box's size; label and thumbnail do not count.
  wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
  // A fresh renderer: nothing of this one's state is copied.
  wxGridCellRenderer* Clone() const override;

 private:
  const wxBitmap* thumbnail_ = nullptr;
  std::shared_ptr<const PhotoThumbnail> photo_;
  std::shared_ptr<ThumbnailBitmaps> bitmaps_;
  wxString label_;
  int box_x_ = 2;
  int box_y_ = 120;
  bool centred_ = false;
  bool checked_ = false;
};

}  // namespace app
