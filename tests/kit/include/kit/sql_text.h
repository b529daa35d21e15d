// SQL literals for the kit's database builders: every value that goes into a
// fixture's SQL text passes through one of these, never formatted in bare.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// 'text' with every single quote doubled, or NULL for nullopt. The bytes are
// kept as they are (no UTF-8 check); a text holding a NUL byte, which SQL text
// cannot carry, throws std::invalid_argument.
std::string SqlLiteral(const std::optional<std::string>& text);
// The shortest decimal text that reads back as the same double, or NULL;
// NaN and infinities throw std::invalid_argument.
std::string SqlLiteral(std::optional<double> number);
std::string SqlLiteral(std::optional<int64_t> number);

// The literals as one parenthesised VALUES row: (a,b,c).
std::string SqlRow(std::initializer_list<std::string> literals);

// Each row's VALUES tuple, `values(rowId, row)`, with ROWIDs counting from 1.
template <typename Rows, typename Values>
std::vector<std::string> NumberedRows(const Rows& rows, Values&& values) {
  std::vector<std::string> out;
  out.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) out.push_back(values(static_cast<int64_t>(i) + 1, rows[i]));
  return out;
}

// Appends `rows` (each a SqlRow), in order, to `sql` as multi-row INSERT
// statements of a few hundred rows each; `into` is the statement's head up
// to VALUES, such as "INSERT INTO t (a, b)". No rows append nothing.
void AppendInserts(std::string& sql, std::string_view into, const std::vector<std::string>& rows);

// The schema, then `body` in one transaction: a fixture database's SQL text.
std::string InTransaction(std::string_view schema, std::string_view body);

}  // namespace kit
