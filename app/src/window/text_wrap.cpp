// TextWrapper: one Pango layout made as wxWidgets makes the layouts it draws
// text with on GTK 3 (the cairo font map, a surface like the windows' own,
// the font scaled by the screen's resolution), wrapping by word and then by
// character; the lines are the texts of the layout's lines.
#include "window/text_wrap.h"

#include <fribidi.h>
#include <gdk/gdk.h>
#include <pango/pangocairo.h>
#include <wx/fontutil.h>

#include <algorithm>
#include <climits>
#include <string>

#include "util/utf8.h"
#include "window/display_text.h"

namespace app {

namespace {

// The resolution at which wxWidgets draws fonts unscaled.
constexpr double kBaseResolution = 96;

// A surface of the kind that windows paint on, so that the font options
// (hinting, antialiasing) that decide glyph widths are theirs.
cairo_surface_t* MeasuringSurface() {
  if (GdkScreen* screen = gdk_screen_get_default()) {
    if (GdkWindow* root = gdk_screen_get_root_window(screen)) {
      return gdk_window_create_similar_surface(root, CAIRO_CONTENT_COLOR_ALPHA, 1, 1);
    }
  }
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
}

// wxWidgets scales every font it draws by the screen's resolution (the
// desktop's font scaling) over 96.
wxFont AsDrawn(const wxFont& font) {
  const wxFont valid = font.IsOk() ? font : *wxNORMAL_FONT;
  GdkScreen* screen = gdk_screen_get_default();
  const double resolution = screen != nullptr ? gdk_screen_get_resolution(screen) : -1;
  if (resolution <= 0 || resolution == kBaseResolution) return valid;
  return valid.Scaled(float(resolution / kBaseResolution));
}

// The direction a layout of `size` bytes of `text` alone takes: that of its
// first strong character, as Pango finds it, left to right when none is.
PangoDirection DirectionAlone(const char* text, size_t size) {
  for (const char* p = text; p < text + size; p = g_utf8_next_char(p)) {
    const FriBidiCharType type = fribidi_get_bidi_type(g_utf8_get_char(p));
    if (FRIBIDI_IS_STRONG(type)) return FRIBIDI_IS_RTL(type) ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR;
  }
  return PANGO_DIRECTION_LTR;
}

// Blanks hang past the width at a break, and a line end ends the line:
// neither is part of a line drawn.
bool DroppedAtBreak(gunichar c) { return g_unichar_isspace(c) || IsDisplayLineEnd(wxUniChar(c)); }

}  // namespace

struct TextWrapper::Layout {
  PangoLayout* layout = nullptr;
  ~Layout() {
    if (layout != nullptr) g_object_unref(layout);
  }
};

TextWrapper::TextWrapper(const wxFont& font) : layout_(new Layout) {
  cairo_surface_t* surface = MeasuringSurface();
  cairo_t* cairo = cairo_create(surface);
  // The layout keeps its own copy of the surface's font options.
  layout_->layout = pango_cairo_create_layout(cairo);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  pango_layout_set_font_description(layout_->layout, AsDrawn(font).GetNativeFontInfo()->description);
  pango_layout_set_wrap(layout_->layout, PANGO_WRAP_WORD_CHAR);
  // A hyphen that Pango adds where it breaks a word would take room in the
  // layout and be missing from the line drawn.
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
  pango_layout_set_attributes(layout_->layout, attributes);
  pango_attr_list_unref(attributes);
}

TextWrapper::~TextWrapper() = default;

WrappedText TextWrapper::Wrap(const wxString& text, int width) {
  PangoLayout* layout = layout_->layout;
  const std::string utf8 = ToUtf8(text);
  pango_layout_set_width(layout, std::clamp(width, 0, INT_MAX / PANGO_SCALE) * PANGO_SCALE);
  pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
  WrappedText wrapped;
  for (GSList* item = pango_layout_get_lines_readonly(layout); item != nullptr; item = item->next) {
    auto* line = static_cast<PangoLayoutLine*>(item->data);
    PangoRectangle logical;
    pango_layout_line_get_pixel_extents(line, nullptr, &logical);
    wrapped.line_height = std::max(wrapped.line_height, logical.height);

    const char* begin = utf8.data() + line->start_index;
    const char* end = begin + line->length;
    while (end > begin) {
      const char* last = g_utf8_find_prev_char(begin, end);
      if (last == nullptr || !DroppedAtBreak(g_utf8_get_char(last))) break;
      end = last;
    }
    if (!line->is_paragraph_start) {
      // Pango may break inside a run of blanks that passes the width and
      // carry the rest to the next line, or give it a line of its own.
      while (begin < end && DroppedAtBreak(g_utf8_get_char(begin))) begin = g_utf8_next_char(begin);
      if (begin == end) continue;
    }
    wxString shown = FromUtf8(begin, size_t(end - begin));
    const PangoDirection direction = pango_layout_line_get_resolved_direction(line);
    if (end > begin && DirectionAlone(begin, size_t(end - begin)) != direction) {
      shown.insert(0, 1, direction == PANGO_DIRECTION_RTL ? wxUniChar(0x200F) : wxUniChar(0x200E));
    }
    wrapped.lines.Add(shown);
  }
  return wrapped;
}

LineWrap FontLineWrap(const wxFont& font) {
  auto wrapper = std::make_shared<TextWrapper>(font);
  return [wrapper](const wxString& text, int width) { return wrapper->Wrap(text, width); };
}

}  // namespace app
