// Safe media names, and the numbered names that keep an export's files apart
// from everything in its folder.
#include "domain/output_names.h"

#include <climits>

namespace app {
namespace {

bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// At most `room` bytes of `text`, never ending inside a UTF-8 sequence.
std::string CutUtf8(const std::string& text, size_t room) {
  if (text.size() <= room) return text;
  size_t end = room;
  while (end > 0 && IsContinuationByte(text[end])) --end;
  return text.substr(0, end);
}

}  // namespace

std::string SafeBaseName(const std::string& name) {
  const size_t separator = name.find_last_of("/\\");
  const size_t start = separator == std::string::npos ? 0 : separator + 1;
  std::string safe;
  safe.reserve(name.size() - start);
  for (size_t i = start; i < name.size(); ++i) {
    if (!IsControlByte(name[i])) safe += name[i];
  }
  if (safe == "." || safe == "..") safe.clear();
  return safe;
}

std::string FitName(const std::string& name, const std::string& suffix) {
  size_t dot = name.rfind('.');
  if (dot == 0 || dot == std::string::npos) dot = name.size();
  std::string stem = name.substr(0, dot);
  std::string extension = name.substr(dot);
  // An extension that leaves no room for the rest is cut like any other text.
  if (extension.size() + suffix.size() >= kMaxFileName) {
    stem = name;
    extension.clear();
  }
  return CutUtf8(stem, kMaxFileName - suffix.size() - extension.size()) + suffix + extension;
}

std::string MediaFileName(const std::string& name, const std::string& source) {
  const std::string safe = SafeBaseName(name);
  return safe.empty() ? SafeBaseName(source) : safe;
}

std::string OutputNames::Place(StagedFile& file, const std::string& name) {
  if (name.empty()) return name;
  int& number = next_number_.try_emplace(name, 1).first->second;
  for (; number < INT_MAX; ++number) {
    std::string candidate = FitName(name, number == 1 ? std::string() : " (" + std::to_string(number) + ")");
    switch (file.PlaceAs(candidate)) {
      case Placement::kPlaced:
        ++number;
        return candidate;
      case Placement::kTaken:
        continue;
      case Placement::kFailed:
        return std::string();
    }
  }
  return std::string();
}

}  // namespace app
