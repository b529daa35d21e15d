// StringUtil: the build year and two text operations.
#include <wx/regex.h>

#include <cstring>

#include "util/app_util.h"

namespace app {
namespace {

// The compiler's date form, "May  7 2013".
const char kBuildDate[] = __DATE__;

}  // namespace

const char* StringUtil::GetBuildYear() { return std::strrchr(kBuildDate, ' ') + 1; }

std::string StringUtil::ReplaceAll(const char* source, const char* search, const char* replacement) {
  std::string text(source);
  const size_t searchLength = std::strlen(search);
  if (searchLength == 0) return text;
  const size_t replacementLength = std::strlen(replacement);
  for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + replacementLength)) {
    text.replace(at, searchLength, replacement);
  }
  return text;
}

bool StringUtil::FindInvalidFileChar(const wxString& name, wxString& found) {
  const wxRegEx invalid("[\\\\/*:?\"<>|]");
  if (!invalid.Matches(name)) return false;
  found += invalid.GetMatch(name);
  return true;
}

}  // namespace app
