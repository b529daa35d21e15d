// TextWrapper: one Pango layout made as wxWidgets makes the layouts it draws
// text with on GTK 3 (the cairo font map, a surface like the windows' own,
// the font scaled by the screen's resolution), wrapping by word and then by
// character, given each paragraph in turn; the lines are the texts of its
// lines.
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

// The direction of the first strong character of `size` bytes of `text`,
// as Pango finds a paragraph's: neutral when none is.
PangoDirection FirstStrongDirection(const char* text, size_t size) {
  for (const char* p = text; p < text + size; p = g_utf8_next_char(p)) {
    const FriBidiCharType type = fribidi_get_bidi_type(g_utf8_get_char(p));
    if (FRIBIDI_IS_STRONG(type)) return FRIBIDI_IS_RTL(type) ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR;
  }
  return PANGO_DIRECTION_NEUTRAL;
}

// Blanks hang past the width at a break, and a line end ends the line:
// neither is part of a line drawn.
bool DroppedAtBreak(gunichar c) { return g_unichar_isspace(c) || IsDisplayLineEnd(wxUniChar(c)); }

// Pango breaks a paragraph in time that grows with the square of its length
// where a word passes the width (each line looks at the rest of the word),
// and a text with the square of its number of paragraphs. So each paragraph
// has a layout of its own, and one longer than kWholeParagraph bytes is laid
// out in pieces of about kPieceBytes: of each piece, every line but the last,
// which the cut may have shortened, is kept and the next piece starts with
// that last line. A kept line breaks where Pango breaks the piece; only
// where scripts or directions change near a piece's start may that differ
// from a layout of the whole paragraph.
constexpr size_t kWholeParagraph = 1024;
constexpr size_t kPieceBytes = 256;

// The lines of one text, paragraph by paragraph, on one layout.
class Paragraphs {
 public:
  Paragraphs(PangoLayout* layout, const std::string& utf8) : layout_(layout), utf8_(utf8) {}

  WrappedText Wrap() {
    const char* at = utf8_.data();
    const char* const end = at + utf8_.size();
    for (;;) {
      int delimiter = 0;
      int next = 0;
      pango_find_paragraph_boundary(at, int(end - at), &delimiter, &next);
      WrapParagraph(at, at + delimiter);
      if (next == delimiter) break;  // no delimiter ends it: the last paragraph
      at += next;
    }
    return std::move(wrapped_);
  }

 private:
  void WrapParagraph(const char* begin, const char* end) {
    // A paragraph takes the direction of its first strong character; one
    // without any takes the one before's, as in one layout of the whole text.
    const PangoDirection own = FirstStrongDirection(begin, size_t(end - begin));
    if (own != PANGO_DIRECTION_NEUTRAL) direction_ = own;
    PangoContext* context = pango_layout_get_context(layout_);
    if (pango_context_get_base_dir(context) != direction_) {
      pango_context_set_base_dir(context, direction_);
      pango_layout_context_changed(layout_);
    }
    size_t piece = size_t(end - begin) > kWholeParagraph ? kPieceBytes : kWholeParagraph;
    bool first_piece = true;
    for (;;) {
      const char* cut = end;
      if (size_t(end - begin) > piece) {
        cut = begin + piece;
        while ((*cut & 0xC0) == 0x80) --cut;  // to the start of a character
      }
      pango_layout_set_text(layout_, begin, int(cut - begin));
      const int count = pango_layout_get_line_count(layout_);
      if (cut < end && count < 2) {
        piece *= 2;  // one line holds the whole piece: look further
        continue;
      }
      const int kept = cut < end ? count - 1 : count;
      for (int k = 0; k < kept; ++k) {
        AddLine(begin, pango_layout_get_line_readonly(layout_, k), first_piece && k == 0);
      }
      if (cut == end) return;
      begin += pango_layout_get_line_readonly(layout_, kept)->start_index;
      first_piece = false;
    }
  }

  // `line` of the layout of the text at `text`.
  void AddLine(const char* text, PangoLayoutLine* line, bool starts_paragraph) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    // As high as the line drawn alone, whose layout starts at its top.
    wrapped_.line_height = std::max(wrapped_.line_height, PANGO_PIXELS_CEIL(logical.height));

    const char* begin = text + line->start_index;
    const char* end = begin + line->length;
    while (end > begin) {
      const char* last = g_utf8_find_prev_char(begin, end);
      if (last == nullptr || !DroppedAtBreak(g_utf8_get_char(last))) break;
      end = last;
    }
    if (!starts_paragraph) {
      // Pango may break inside a run of blanks that passes the width and
      // carry the rest to the next line, or give it a line of its own.
      while (begin < end && DroppedAtBreak(g_utf8_get_char(begin))) begin = g_utf8_next_char(begin);
      if (begin == end) return;
    }
    wxString shown = FromUtf8(begin, size_t(end - begin));
    // Drawn alone, a line takes its own first strong character's direction,
    // left to right without one.
    PangoDirection alone = FirstStrongDirection(begin, size_t(end - begin));
    if (alone == PANGO_DIRECTION_NEUTRAL) alone = PANGO_DIRECTION_LTR;
    if (end > begin && alone != direction_) {
      shown.insert(0, 1, direction_ == PANGO_DIRECTION_RTL ? wxUniChar(0x200F) : wxUniChar(0x200E));
    }
    wrapped_.lines.Add(shown);
  }

  PangoLayout* const layout_;
  const std::string& utf8_;
  PangoDirection direction_ = PANGO_DIRECTION_LTR;  // of the paragraph being wrapped
  WrappedText wrapped_;
};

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
  // Each paragraph is given its direction (WrapParagraph).
  pango_layout_set_auto_dir(layout_->layout, FALSE);
  // A hyphen that Pango adds where it breaks a word would take room in the
  // layout and be missing from the line drawn.
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
  pango_layout_set_attributes(layout_->layout, attributes);
  pango_attr_list_unref(attributes);
}

TextWrapper::~TextWrapper() = default;

WrappedText TextWrapper::Wrap(const wxString& text, int width) {
  pango_layout_set_width(layout_->layout, std::clamp(width, 0, INT_MAX / PANGO_SCALE) * PANGO_SCALE);
  const std::string utf8 = ToUtf8(text);
  return Paragraphs(layout_->layout, utf8).Wrap();
}

LineWrap FontLineWrap(const wxFont& font) {
  auto wrapper = std::make_shared<TextWrapper>(font);
  return [wrapper](const wxString& text, int width) { return wrapper->Wrap(text, width); };
}

}  // namespace app
