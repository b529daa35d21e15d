// Wrapping a text into lines no wider than a given width, by the text layout
// that GTK draws with: between words where the script allows, and between
// grapheme clusters inside a word too long for a line.
#pragma once

#include <wx/arrstr.h>
#include <wx/font.h>
#include <wx/string.h>

#include <functional>
#include <memory>

namespace app {

// A text wrapped into lines, and the height of its tallest line.
struct WrappedText {
  wxArrayString lines;
  int line_height = 0;
};

// How a layout has its texts wrapped: `text` at `width` pixels.
using LineWrap = std::function<WrappedText(const wxString& text, int width)>;

// Wraps texts in one font as wxDC::DrawText draws it on this display, so
// that each line, drawn alone, is no wider than the width it was wrapped
// at (unless a single grapheme cluster is). One layout serves every text.
// GUI thread only, after the toolkit has opened its display.
class TextWrapper {
 public:
  // An invalid font wraps in the normal font.
  explicit TextWrapper(const wxFont& font);
  ~TextWrapper();
  TextWrapper(const TextWrapper&) = delete;
  TextWrapper& operator=(const TextWrapper&) = delete;

  // The lines of `text` at `width` pixels, each paragraph laid out once (a
  // long one piece by piece), in time that grows with the text's length.
  // Line ends ("\n", "\r\n", "\r", U+2028, U+2029) always break; otherwise
  // a line breaks before the word that would pass the width, and a word
  // wider than the width breaks between grapheme clusters, never inside a
  // flag, an emoji sequence or a letter with its marks. The blanks and line
  // ends at a break are left out of the lines. A line that, drawn alone,
  // would take another direction than its paragraph (a Hebrew paragraph
  // whose second line starts with a Latin word) begins with a direction
  // mark, so that it reads as it does in its paragraph. An empty text is
  // one empty line; a width below 1 gives a grapheme cluster a line.
  WrappedText Wrap(const wxString& text, int width);

 private:
  struct Layout;
  std::unique_ptr<Layout> layout_;
};

// A LineWrap through a TextWrapper of `font`, which its copies share.
LineWrap FontLineWrap(const wxFont& font);

}  // namespace app
