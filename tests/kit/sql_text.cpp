// Quoting of texts and numbers into SQL literals, independent of the locale.
#include "kit/sql_text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace kit {

namespace {

// Rows per INSERT statement: long enough to load 100,000s of rows quickly,
// short enough to keep each statement well within SQLite's limits.
constexpr size_t kRowsPerInsert = 500;

}  // namespace

std::string SqlLiteral(const std::optional<std::string>& text) {
  if (!text) return "NULL";
  if (text->find('\0') != std::string::npos) throw std::invalid_argument("SQL text cannot hold a NUL byte");
  std::string out;
  out.reserve(text->size() + 2);
  out += '\'';
  for (char c : *text) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}

std::string SqlLiteral(std::optional<double> number) {
  if (!number) return "NULL";
  if (!std::isfinite(*number)) throw std::invalid_argument("SQL has no literal for NaN or infinity");
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, *number);
  return std::string(buffer, result.ptr);
}

std::string SqlLiteral(std::optional<int64_t> number) { return number ? std::to_string(*number) : "NULL"; }

std::string SqlRow(std::initializer_list<std::string> literals) {
  std::string out = "(";
  for (const std::string& literal : literals) {
    if (out.size() > 1) out += ',';
    out += literal;
  }
  return out + ")";
}

void AppendInserts(std::string& sql, std::string_view into, const std::vector<std::string>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i % kRowsPerInsert == 0) {
      sql += into;
      sql += " VALUES ";
    } else {
      sql += ',';
    }
    sql += rows[i];
    if ((i + 1) % kRowsPerInsert == 0 || i + 1 == rows.size()) sql += ";\n";
  }
}

std::string InTransaction(std::string_view schema, std::string_view body) {
  std::string sql;
  sql.reserve(schema.size() + body.size() + 16);
  sql += schema;
  sql += "BEGIN;\n";
  sql += body;
  sql += "COMMIT;\n";
  return sql;
}

}  // namespace kit
