// DrawBubbles: the first bubble in the area found by bisection, since the
// bubbles stand one below the other, then each bubble down to the area's
// bottom.
#include "window/content/chat_paint.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>

namespace app {

namespace {

const wxColour kTextColour(0, 0, 0);
const wxColour kPlainReceived(233, 233, 235);
const wxColour kPlainReceivedEdge(200, 200, 206);
const wxColour kPlainSent(214, 234, 255);
const wxColour kPlainSentEdge(160, 198, 240);
constexpr double kPlainRadius = 8;

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }
int Bottom(const wxRect& rect) { return rect.y + rect.height; }

// A band of rows [top, top + height) reaches into the rows of `area`.
bool BandIn(int top, int height, const wxRect& area) { return top < Bottom(area) && top + height > area.y; }

// The rows [first, last) of `count` bands `height` high, one every `pitch`
// (above 0) pixels from `top`, that reach into the rows of `area`.
struct Rows {
  int first;
  int last;
};
Rows RowsIn(int top, int pitch, int height, int count, const wxRect& area) {
  const int first = std::clamp(FloorDiv(area.y - height - top, pitch) + 1, 0, count);
  const int last = std::clamp(CeilDiv(Bottom(area) - top, pitch), first, count);
  return {first, last};
}

class BubblePainter {
 public:
  BubblePainter(wxDC& dc, const wxRect& area) : dc_(dc), area_(area) {}

  void Draw(const MessageShow& bubble) {
    if (!HasPictures(bubble)) {
      DrawPlain(bubble);
      DrawTexts(bubble);
      return;
    }
    dc_.DrawBitmap(*bubble.top_image, bubble.top_x, bubble.top_y, true);
    DrawCentre(bubble);
    DrawTexts(bubble);
    dc_.DrawBitmap(*bubble.bottom_image, bubble.bottom_x, bubble.bottom_y, true);
  }

 private:
  void DrawPlain(const MessageShow& bubble) {
    const bool sent = bubble.outgoing != 0;
    dc_.SetBrush(wxBrush(sent ? kPlainSent : kPlainReceived));
    dc_.SetPen(wxPen(sent ? kPlainSentEdge : kPlainReceivedEdge));
    dc_.DrawRoundedRectangle(BubbleBounds(bubble), kPlainRadius);
  }

  // Whole copies of the centre picture down the centre's height, then the
  // top rows of one more for what is left.
  void DrawCentre(const MessageShow& bubble) {
    const wxBitmap& tile = *bubble.center_image;
    const int tile_height = tile.GetHeight();  // a drawable bitmap is at least 1 high
    const int whole = bubble.center_height / tile_height;
    const Rows rows = RowsIn(bubble.center_y, tile_height, tile_height, whole, area_);
    for (int k = rows.first; k < rows.last; ++k) {
      dc_.DrawBitmap(tile, bubble.center_x, bubble.center_y + k * tile_height, true);
    }
    const int rest = bubble.center_height % tile_height;
    const int rest_top = bubble.center_y + whole * tile_height;
    if (rest > 0 && BandIn(rest_top, rest, area_)) {
      dc_.DrawBitmap(tile.GetSubBitmap(wxRect(0, 0, tile.GetWidth(), rest)), bubble.center_x, rest_top, true);
    }
  }

  void DrawTexts(const MessageShow& bubble) {
    const int header_top = bubble.top_y + chat::kHeaderTop;
    if (BandIn(header_top, bubble.line_height, area_)) {
      dc_.DrawText(bubble.header, bubble.top_x + bubble.text_offset, header_top);
    }
    const int first_top = bubble.center_y + bubble.text_top;
    const int pitch = std::max(1, bubble.line_height + bubble.line_spacing);
    const Rows rows = RowsIn(first_top, pitch, bubble.line_height, int(bubble.lines.size()), area_);
    for (int k = rows.first; k < rows.last; ++k) {
      dc_.DrawText(bubble.lines[size_t(k)], bubble.center_x + bubble.text_offset, first_top + k * pitch);
    }
  }

  wxDC& dc_;
  const wxRect area_;
};

}  // namespace

void DrawBubbles(wxDC& dc, const BubbleList& bubbles, const wxFont& font, const wxRect& area) {
  dc.SetFont(font);
  dc.SetTextForeground(kTextColour);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  auto bubble = std::partition_point(bubbles.begin(), bubbles.end(),
                                     [&area](const auto& b) { return Bottom(BubbleBounds(*b)) <= area.y; });
  BubblePainter painter(dc, area);
  for (; bubble != bubbles.end(); ++bubble) {
    const wxRect bounds = BubbleBounds(**bubble);
    if (bounds.y >= Bottom(area)) break;
    if (bounds.Intersects(area)) painter.Draw(**bubble);
  }
}

}  // namespace app
