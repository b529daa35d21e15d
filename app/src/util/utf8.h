// The one conversion of backup texts from UTF-8: invalid bytes become U+FFFD
// and the rest of the text stays, independently of the locale.
#pragma once

#include <wx/string.h>

#include <cstddef>

namespace app {

// `size` bytes from `data`; each maximal ill-formed subsequence (Unicode's
// rule) gives one U+FFFD.
wxString FromUtf8(const char* data, size_t size);
// A NUL-terminated text; NULL gives the empty text.
wxString FromUtf8(const char* text);

}  // namespace app
