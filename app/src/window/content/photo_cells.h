// The cells of a photo grid: photo i of a photo list sits in cell
// (i / 5, i mod 5), with a check renderer of its own that holds its tick,
// shows its file name (as one bounded line) and draws its thumbnail. Cells past the last photo, and
// those whose batch has not arrived, hold no photo. GUI thread only.
#pragma once

#include <memory>
#include <vector>

#include "domain/kind_obj.h"
#include "window/bv_grid.h"
#include "window/rw_photo_check_cell_render.h"
#include "window/thumbnail_bitmaps.h"

namespace app {

constexpr int kPhotosPerRow = 5;

// The renderer of the photo in cell (row, col); NULL when the cell holds none.
RwPhotoCheckCellRender* PhotoCellAt(BvGrid& grid, int row, int col);

// Photos first to last of `photos` in their cells, unticked, read-only, with
// the rows they need appended; their bitmaps come from `bitmaps` as the
// cells are drawn.
void PlacePhotos(BvGrid& grid, const KindList& photos, int first, int last,
                 const std::shared_ptr<ThumbnailBitmaps>& bitmaps);

// Ticks or unticks every photo of the grid whose index is at most `last`.
void SetPhotoTicks(BvGrid& grid, int last, bool ticked);

// The indexes of the grid's ticked photos that are at most `last`, ascending.
std::vector<int> TickedPhotos(BvGrid& grid, int last);

}  // namespace app
