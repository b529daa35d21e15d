// StringUtil: the build year and two text operations of the program.
#pragma once

#include <wx/string.h>

#include <string>

namespace app {

class StringUtil {
 public:
  virtual ~StringUtil() = default;

  // The year of the program's compile date, such as "2013".
  static const char* GetBuildYear();
  // `source` with every occurrence of `search` replaced, scanning on behind
  // each inserted text; an empty `search` leaves the text as it is.
  static std::string ReplaceAll(const char* source, const char* search, const char* replacement);
  // True when `name` holds one of \ / * : ? " < > |; the first found is
  // appended to `found`.
  static bool FindInvalidFileChar(const wxString& name, wxString& found);
};

}  // namespace app
