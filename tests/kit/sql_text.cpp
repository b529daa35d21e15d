// Quoting of texts and numbers into SQL literals, independent of the locale.
#include "kit/sql_text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace kit {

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

}  // namespace kit
