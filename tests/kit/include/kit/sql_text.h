// SQL literals for the kit's database builders: every value that goes into a
// fixture's SQL text passes through one of these, never formatted in bare.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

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

}  // namespace kit
