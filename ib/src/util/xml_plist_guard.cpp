// How deep the arrays and dicts of an XML property list nest, read tag by tag
// the way libplist's parser reads them, before libplist builds the tree (and
// frees it again, recursively, when the text ends early).
#include <string_view>

#include "util/plist_guard.h"

namespace kvib {
namespace {

using std::string_view;
constexpr size_t kNone = string_view::npos;

bool StartsAt(string_view text, size_t pos, string_view prefix) {
  return text.substr(pos, prefix.size()) == prefix;
}

size_t PastNext(string_view text, size_t from, string_view terminator) {
  const size_t at = text.find(terminator, from);
  return at == kNone ? kNone : at + terminator.size();
}

// A document type declaration ends at '>', or at "]>" when it holds an internal subset.
size_t PastDeclaration(string_view text, size_t from) {
  const size_t at = text.find_first_of("[>", from);
  if (at == kNone) return kNone;
  return text[at] == '[' ? PastNext(text, at, "]>") : at + 1;
}

// Where scanning goes on after the markup that starts at `lt`; `change` is +1
// for an opening array or dict tag, -1 for a closing one.
size_t PastMarkup(string_view text, size_t lt, int& change) {
  change = 0;
  if (StartsAt(text, lt, "<?")) return PastNext(text, lt + 2, "?>");
  if (StartsAt(text, lt, "<!--")) return PastNext(text, lt + 4, "-->");
  if (StartsAt(text, lt, "<![CDATA[")) return PastNext(text, lt + 9, "]]>");
  if (StartsAt(text, lt, "<!")) return PastDeclaration(text, lt + 2);
  const size_t nameEnd = text.find_first_of(" \r\n\t<>", lt + 1);
  if (nameEnd == kNone) return kNone;
  const size_t end = text.find_first_of("<>", nameEnd);
  // libplist gives up on a tag without its '>'; scanning on from the '<' is safe.
  if (end == kNone || text[end] == '<') return end;
  const string_view name = text.substr(lt + 1, nameEnd - lt - 1);
  const bool empty = text[end - 1] == '/';
  if (!empty && (name == "array" || name == "dict")) change = 1;
  if (name == "/array" || name == "/dict") change = -1;
  return end + 1;
}

}  // namespace

bool XmlPlistWithinLimits(const char* data, size_t size) {
  const string_view text(data, size);
  size_t depth = 0;
  for (size_t pos = text.find('<'); pos != kNone; pos = text.find('<', pos)) {
    int change = 0;
    pos = PastMarkup(text, pos, change);
    if (change > 0 && ++depth > kMaxPlistDepth) return false;
    if (change < 0 && depth > 0) --depth;
    if (pos == kNone) break;
  }
  return true;
}

}  // namespace kvib
