// The export's JSON writer: RapidJSON's compact writer, on an output stream
// that adds the escapes that keep the text from ending the page's script.
#include "domain/export_json.h"

#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace app {
namespace {

// A RapidJSON output stream into a string. '<' could let "</script>" or
// "<!--" end or upset the script, '>' and '&' matter to parsers that read the
// page as XML, and U+2028 and U+2029 end a line in older JavaScript: each
// becomes a \u escape. The writer puts them only inside strings, where the
// escape keeps the JSON's meaning.
class ScriptSafeStream {
 public:
  using Ch = char;

  explicit ScriptSafeStream(size_t capacity) : text_(capacity, '\0') {}

  // Room for `count` more characters, escaped or not: the writer reserves
  // six a character, as long as the longest escape.
  void Reserve(size_t count) {
    if (text_.size() - used_ < count) text_.resize(std::max(text_.size() * 2, used_ + count));
  }
  void Put(char c) {
    Reserve(kEscapeSize);
    PutUnsafe(c);
  }
  void PutUnsafe(char c) {
    const char* escape = nullptr;
    if (kMayEscape[static_cast<unsigned char>(c)]) {
      escape = EscapeFor(c);
    } else {
      separator_prefix_ = 0;
    }
    if (escape == nullptr) {
      text_[used_++] = c;
      return;
    }
    std::memcpy(&text_[used_], escape, kEscapeSize);
    used_ += kEscapeSize;
  }
  void Flush() {}

  std::string Take() {
    text_.resize(used_);
    return std::move(text_);
  }

 private:
  static constexpr size_t kEscapeSize = 6;

  // The bytes that may need an escape or begin one; any other byte is put
  // as it is, which keeps the common case quick.
  static constexpr std::array<bool, 256> kMayEscape = [] {
    std::array<bool, 256> may{};
    for (unsigned char c : {'<', '>', '&', '\xE2', '\x80', '\xA8', '\xA9'}) may[c] = true;
    return may;
  }();

  // The escape that `c` ends, or nullptr. The two separators are E2 80 A8
  // and E2 80 A9: their first two bytes, already out, are taken back.
  const char* EscapeFor(char c) {
    const int prefix = separator_prefix_;
    separator_prefix_ = c == '\xE2' ? 1 : (c == '\x80' && prefix == 1) ? 2 : 0;
    switch (c) {
      case '<':
        return "\\u003c";
      case '>':
        return "\\u003e";
      case '&':
        return "\\u0026";
      case '\xA8':
      case '\xA9':
        if (prefix != 2) return nullptr;
        used_ -= 2;
        return c == '\xA8' ? "\\u2028" : "\\u2029";
      default:
        return nullptr;
    }
  }

  std::string text_;
  size_t used_ = 0;
  int separator_prefix_ = 0;  // bytes of a separator's start just put
};

// Found by argument-dependent lookup from RapidJSON's writer, in place of
// its defaults, which would reserve nothing and put through Put.
void PutReserve(ScriptSafeStream& stream, size_t count) { stream.Reserve(count); }
void PutUnsafe(ScriptSafeStream& stream, char c) { stream.PutUnsafe(c); }

}  // namespace

std::string ToScriptSafeJson(const ExportTable& table) {
  // The writer's output before any escape, with room for some escapes, so
  // that a large table is rarely copied while it grows: each cell's bytes,
  // quotes and comma, each row's brackets and comma.
  const size_t plain = table.ByteCount() + 3 * table.CellCount() + 3 * table.RowCount() + 2;
  ScriptSafeStream stream(plain + plain / 16);
  // Without encoding validation the writer copies UTF-8 as it is and
  // escapes only '"', '\' and the control characters.
  rapidjson::Writer<ScriptSafeStream> writer(stream);
  writer.StartArray();
  for (size_t row = 0; row < table.RowCount(); ++row) {
    writer.StartArray();
    for (size_t cell = table.FirstCell(row); cell < table.EndCell(row); ++cell) {
      const std::string_view text = table.Cell(cell);
      writer.String(text.data(), rapidjson::SizeType(text.size()));
    }
    writer.EndArray();
  }
  writer.EndArray();
  return stream.Take();
}

}  // namespace app
