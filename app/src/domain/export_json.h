// The data text of an export page: the rows as JSON that can stand inside
// the page's script. Standard C++ and RapidJSON only, so that the fuzz build
// takes it.
#pragma once

#include <string>

#include "domain/export_table.h"

namespace app {

// The table as a compact JSON array of arrays of strings, without any blank
// or line break. The cells' bytes are copied as they are but for the escapes
// of JSON ('"', '\' and the control characters) and those that keep the text
// from ending or upsetting the script: '<', '>', '&', U+2028 and U+2029 as
// \u escapes.
std::string ToScriptSafeJson(const ExportTable& table);

}  // namespace app
