// StringUtil: the build year and two text operations.
#include <wx/regex.h>

#include <cstring>

#include "kvtool/kv_file.h"

#include "util/string_util.h"

namespace app {
namespace {

// The compiler's date form, "May  7 2013".
const char kBuildDate[] = __DATE__;

}  // namespace

const char* StringUtil::GetBuildYear() { return std::strrchr(kBuildDate, ' ') + 1; }

std::string StringUtil::ReplaceAll(const char* source, const char* search, const char* replacement) {
  return kvtool::ReplaceText(source, search, replacement);
}

bool StringUtil::FindInvalidFileChar(const wxString& name, wxString& found) {
  const wxRegEx invalid("[\\\\/*:?\"<>|]");
  if (!invalid.Matches(name)) return false;
  found += invalid.GetMatch(name);
  return true;
}

}  // namespace app
