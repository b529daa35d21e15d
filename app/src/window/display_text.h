// What a window shows of a text that comes from a record: a bounded form, so
// that a hostile or merely unusual value (a note of 100,000 lines, a device
// name of 64 MB) costs what a short one costs wherever it is drawn. The
// record keeps the whole text; only the showing is cut.
#pragma once

#include <wx/string.h>

#include <cstddef>

namespace app {

// The most characters of a cell's or a field's one line.
constexpr size_t kDisplayLineChars = 256;

// The first `max_lines` lines of `text`, at most `max_chars` characters in
// all, cut only between grapheme clusters (a flag, an emoji sequence or a
// letter with its marks stays whole), then "…" when anything but line ends
// was left out. Line ends ("\n", "\r\n", "\r", VT, FF, NEL, U+2028, U+2029)
// inside the kept lines stay. The work is bounded by `max_chars`, not by the
// length of `text`.
wxString DisplayText(const wxString& text, size_t max_chars, size_t max_lines);

// One line for a grid cell or a dialog's field: the first line that holds
// more than line ends, at most kDisplayLineChars characters, as DisplayText
// cuts it.
wxString DisplayLine(const wxString& text);

// A character that ends a line of a shown text.
bool IsDisplayLineEnd(wxUniChar c);

}  // namespace app
