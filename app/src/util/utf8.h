// The one conversion of backup texts from UTF-8, and back: invalid input
// becomes U+FFFD and the rest of the text stays, independently of the locale.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

namespace app {

// `size` bytes from `data`; each maximal ill-formed subsequence (Unicode's
// rule) gives one U+FFFD.
wxString FromUtf8(const char* data, size_t size);
// A NUL-terminated text; NULL gives the empty text.
wxString FromUtf8(const char* text);

// The UTF-8 bytes of `text`; a unit that is no Unicode scalar value (a
// surrogate, a value above U+10FFFF) gives U+FFFD.
std::string ToUtf8(const wxString& text);
// The number of those bytes, and writing them at `out`, which has room for
// that many; returns the end of what was written.
size_t Utf8Size(const wxString& text);
char* WriteUtf8(const wxString& text, char* out);

}  // namespace app
