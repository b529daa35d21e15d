// Photo cells: placing a batch of photos, and the ticks over the placed ones.
#include "window/content/photo_cells.h"

#include <algorithm>
#include <functional>

#include "window/content/kind_records.h"
#include "window/display_text.h"

namespace app {
namespace {

// Calls `visit` with the index and renderer of each photo cell of the grid
// whose index is at most `last`, in index order.
void ForEachPhoto(BvGrid& grid, int last, const std::function<void(int, RwPhotoCheckCellRender&)>& visit) {
  const int rows = grid.GetNumberRows();
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < kPhotosPerRow && row * kPhotosPerRow + col <= last; ++col) {
      if (RwPhotoCheckCellRender* cell = PhotoCellAt(grid, row, col)) visit(row * kPhotosPerRow + col, *cell);
    }
  }
}

}  // namespace

RwPhotoCheckCellRender* PhotoCellAt(BvGrid& grid, int row, int col) {
  if (row < 0 || row >= grid.GetNumberRows() || col < 0 || col >= std::min(kPhotosPerRow, grid.GetNumberCols())) {
    return nullptr;
  }
  // A cell without a photo has the grid's default renderer.
  return dynamic_cast<RwPhotoCheckCellRender*>(grid.GetCellRendererPtr(row, col));
}

void PlacePhotos(BvGrid& grid, const KindList& photos, int first, int last,
                 const std::shared_ptr<ThumbnailBitmaps>& bitmaps) {
  last = std::min(last, int(photos.size()) - 1);
  if (first < 0 || first > last) return;
  const int rows = last / kPhotosPerRow + 1;
  if (grid.GetNumberRows() < rows) grid.AppendRows(rows - grid.GetNumberRows(), false);
  for (int i = first; i <= last; ++i) {
    const Photo* photo = KindRecord<Photo>(photos, size_t(i));
    if (photo == nullptr) return;
    auto* cell = new RwPhotoCheckCellRender();
    cell->SetThumbnail(photo->thumbnail, bitmaps);
    cell->SetLabel(DisplayLine(photo->file_name));
    grid.SetReadOnly(i / kPhotosPerRow, i % kPhotosPerRow, true);
    grid.SetCellRenderer(i / kPhotosPerRow, i % kPhotosPerRow, cell);
  }
}

void SetPhotoTicks(BvGrid& grid, int last, bool ticked) {
  ForEachPhoto(grid, last, [ticked](int, RwPhotoCheckCellRender& cell) { cell.SetChecked(ticked); });
}

std::vector<int> TickedPhotos(BvGrid& grid, int last) {
  std::vector<int> ticked;
  ForEachPhoto(grid, last, [&ticked](int index, RwPhotoCheckCellRender& cell) {
    if (cell.IsChecked()) ticked.push_back(index);
  });
  return ticked;
}

}  // namespace app
