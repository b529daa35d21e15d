// Fuzz target: the export's JSON writer. The input is read as rows of cells
// (each cell a length byte, then that many bytes; a length byte of 0xFF ends
// the row). The data text must parse back, with RapidJSON, to exactly those
// cells, and hold none of the characters that could end or upset the page's
// script: '<', '>', '&', U+2028 and U+2029.
#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "domain/export_json.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "export_json: %s\n", what);
  std::abort();
}

// The rows the input describes, as the table keeps them: without empty rows.
Rows ReadRows(const uint8_t* data, size_t size) {
  Rows rows(1);
  for (size_t at = 0; at < size;) {
    const size_t length = data[at++];
    if (length == 0xFF) {
      rows.emplace_back();
      continue;
    }
    const size_t taken = length < size - at ? length : size - at;
    rows.back().emplace_back(reinterpret_cast<const char*>(data + at), taken);
    at += taken;
  }
  Rows kept;
  for (auto& row : rows) {
    if (!row.empty()) kept.push_back(std::move(row));
  }
  return kept;
}

Rows ParseRows(const std::string& json) {
  rapidjson::Document document;
  document.Parse(json.data(), json.size());
  Require(!document.HasParseError() && document.IsArray(), "the data text is not one JSON array");
  Rows rows;
  for (const auto& row : document.GetArray()) {
    Require(row.IsArray(), "a row is not an array");
    auto& cells = rows.emplace_back();
    for (const auto& cell : row.GetArray()) {
      Require(cell.IsString(), "a cell is not a string");
      cells.emplace_back(cell.GetString(), cell.GetStringLength());
    }
  }
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Rows rows = ReadRows(data, size);
  app::ExportTable table;
  for (const auto& row : rows) {
    for (const auto& cell : row) table.AddCell(cell);
    table.EndRow();
  }
  const std::string json = app::ToScriptSafeJson(table);
  const std::string_view text(json);
  for (std::string_view unsafe : {"<", ">", "&", "\xE2\x80\xA8", "\xE2\x80\xA9"}) {
    Require(text.find(unsafe) == std::string_view::npos, "the data text holds a character unsafe in a script");
  }
  Require(ParseRows(json) == rows, "the data text does not read back as the cells");
  return 0;
}
