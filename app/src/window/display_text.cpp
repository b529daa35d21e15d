// DisplayText: the kept lines counted up to the character bound, the cut
// moved back to the start of a grapheme cluster by Pango's own breaks (the
// ones GTK draws by), and the ellipsis only where something was left out.
#include "window/display_text.h"

#include <pango/pango.h>

#include <algorithm>
#include <string>
#include <vector>

#include "util/utf8.h"

namespace app {
namespace {

constexpr wchar_t kEllipsis = L'\u2026';
// How far past the kept text, and past leading line ends, the text is
// looked at: beyond it a text counts as holding more.
constexpr size_t kLookAhead = 256;

// Nothing but line ends from `from` to the end, found within kLookAhead.
bool OnlyLineEndsFollow(const wxString& text, size_t from) {
  const size_t size = text.length();
  if (size - from > kLookAhead) return false;
  for (size_t i = from; i < size; ++i) {
    if (!IsDisplayLineEnd(text[i])) return false;
  }
  return true;
}

// The largest position in (begin, cut] at which a grapheme cluster of
// `text` starts, where `cut` < the text's length; `cut` itself when the
// whole of [begin, cut] is one cluster.
size_t ClusterStartAtOrBefore(const wxString& text, size_t begin, size_t cut) {
  // The character at `cut` is in view: it decides whether a cluster starts there.
  const std::string utf8 = ToUtf8(text.substr(begin, cut + 1 - begin));
  const size_t chars = cut + 1 - begin;
  std::vector<PangoLogAttr> attrs(chars + 1);
  pango_get_log_attrs(utf8.data(), int(utf8.size()), -1, pango_language_get_default(), attrs.data(),
                      int(attrs.size()));
  for (size_t at = cut - begin; at > 0; --at) {
    if (attrs[at].is_cursor_position) return begin + at;
  }
  return cut;
}

// DisplayText of the part of `text` from `begin`.
wxString Bounded(const wxString& text, size_t begin, size_t max_chars, size_t max_lines) {
  const size_t size = text.length();
  const size_t limit = begin + std::min(max_chars, size - begin);
  size_t lines = 1;
  size_t end = begin;  // of the kept text
  for (; end < limit; ++end) {
    const wxUniChar c = text[end];
    if (!IsDisplayLineEnd(c)) continue;
    if (lines >= max_lines) break;
    ++lines;
    if (c == '\r' && end + 1 < limit && text[end + 1] == '\n') ++end;
  }
  if (end == size || OnlyLineEndsFollow(text, end)) return text.substr(begin, end - begin);
  if (end == limit && end > begin) end = ClusterStartAtOrBefore(text, begin, end);
  return text.substr(begin, end - begin) + kEllipsis;
}

}  // namespace

bool IsDisplayLineEnd(wxUniChar c) {
  switch (c.GetValue()) {
    case '\n':
    case '\r':
    case '\v':
    case '\f':
    case 0x85:
    case 0x2028:
    case 0x2029:
      return true;
    default:
      return false;
  }
}

wxString DisplayText(const wxString& text, size_t max_chars, size_t max_lines) {
  return Bounded(text, 0, max_chars, max_lines);
}

wxString DisplayLine(const wxString& text) {
  // Leading blank lines would show a value as empty; past the look-ahead,
  // the line there (empty, then "…") says that more follows.
  const size_t size = std::min(text.length(), kLookAhead);
  size_t begin = 0;
  while (begin < size && IsDisplayLineEnd(text[begin])) ++begin;
  return Bounded(text, begin, kDisplayLineChars, 1);
}

}  // namespace app
