// What the export tests share: reading the rows back out of a data text or a
// written page, and listing what an export left in a folder.
#pragma once

#include <string>
#include <vector>

#include "domain/domain_export.h"

namespace app {

using Rows = std::vector<std::vector<std::string>>;

// The rows of a data text; a text that is not one JSON array of arrays of
// strings fails the test and gives no rows.
Rows ParseRows(const std::string& json);

// The data text of a written page: what follows "var data = " up to the end
// of its script.
std::string PageData(const std::string& page);

// The names in `folder`, hidden ones included, sorted.
std::vector<std::string> ListFolder(const std::string& folder);

// An ExportTask of `kind` over `list`, choosing `positions`, into `folder`.
ExportTask MakeTask(int kind, const KindList& list, std::vector<int> positions, const std::string& folder);

}  // namespace app
