// Wrapping a text into lines no wider than a given width, as a multi-line
// text control shows it, from one measurement of the text.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <vector>

namespace app {

// The partial extents of a text: element i is the width of the text up to
// and including its character i (wxDC::GetPartialTextExtents). Missing
// elements count as the last one given.
using PartialExtents = std::function<std::vector<int>(const wxString& text)>;

// The lines of `text` at `width` pixels. Line ends ("\n", "\r\n", "\r")
// always break; otherwise a line breaks before the word that would pass the
// width, the blanks before that word hanging at the end of the line and
// left out of it. A word wider than the width breaks between characters,
// and every line holds at least one character, so a width below one
// character gives a character a line. An empty text is one empty line.
// `measure` is called at most once, with the text's line ends as blanks.
wxArrayString WrapText(const wxString& text, int width, const PartialExtents& measure);

// A text wrapped into lines, and the height of its tallest line.
struct WrappedText {
  wxArrayString lines;
  int line_height = 0;
};

// How a layout has its texts wrapped: `text` at `width` pixels.
using LineWrap = std::function<WrappedText(const wxString& text, int width)>;

}  // namespace app
