// WrapText: paragraphs at the line ends, then a greedy fill of each by
// words, from the partial extents of the whole text.
#include "window/text_wrap.h"

#include <algorithm>
#include <string>

namespace app {

namespace {

bool IsLineEnd(wchar_t c) { return c == L'\n' || c == L'\r'; }
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

class Wrapper {
 public:
  Wrapper(const wxString& text, int width, const PartialExtents& measure)
      : chars_(text.ToStdWstring()), width_(width) {
    if (chars_.empty()) return;
    // Measured in one go, with the line ends as blanks: a line end inside
    // the measured text would start a new line of the measurement.
    std::wstring measured = chars_;
    std::replace_if(measured.begin(), measured.end(), IsLineEnd, L' ');
    extents_ = measure(wxString(measured));
  }

  wxArrayString Lines() {
    const size_t count = chars_.size();
    size_t begin = 0;
    for (size_t i = 0; i <= count; ++i) {
      if (i < count && !IsLineEnd(chars_[i])) continue;
      WrapParagraph(begin, i);
      if (i + 1 < count && chars_[i] == L'\r' && chars_[i + 1] == L'\n') ++i;
      begin = i + 1;
    }
    return std::move(lines_);
  }

 private:
  // The width of the characters before `end`.
  int Right(size_t end) const {
    if (end == 0 || extents_.empty()) return 0;
    return extents_[std::min(end, extents_.size()) - 1];
  }
  int Width(size_t begin, size_t end) const { return Right(end) - Right(begin); }

  // Characters [begin, end) hold no line end. Each character is looked at
  // once; a line takes at least one, so the loop ends whatever the widths.
  void WrapParagraph(size_t begin, size_t end) {
    size_t start = begin;  // of the line being filled
    size_t word = begin;   // the last word that starts on that line
    for (size_t i = begin; i < end; ++i) {
      if (IsBlank(chars_[i])) continue;  // blanks hang past the width
      if (i > start && IsBlank(chars_[i - 1])) word = i;
      if (i == start || Width(start, i + 1) <= width_) continue;
      if (word > start) {
        Emit(start, BlanksBefore(start, word));
        start = word;
      }
      if (i > start && Width(start, i + 1) > width_) {
        Emit(start, i);  // a word wider than the line
        start = word = i;
      }
    }
    Emit(start, end);
  }

  // Where the blanks that end [start, end) begin.
  size_t BlanksBefore(size_t start, size_t end) const {
    while (end > start && IsBlank(chars_[end - 1])) --end;
    return end;
  }

  void Emit(size_t begin, size_t end) { lines_.Add(wxString(chars_.data() + begin, end - begin)); }

  std::wstring chars_;
  int width_;
  std::vector<int> extents_;
  wxArrayString lines_;
};

}  // namespace

wxArrayString WrapText(const wxString& text, int width, const PartialExtents& measure) {
  return Wrapper(text, width, measure).Lines();
}

}  // namespace app
