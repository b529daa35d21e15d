// How deep the arrays and dicts of an XML property list nest, measured before
// libplist builds the tree (and frees it again, recursively, when the text
// ends early). The text is read token by token exactly as libplist's own
// parser reads it: double-quoted text is skipped inside tags, processing
// instructions and DOCTYPE declarations, comments and CDATA sections are
// skipped where libplist skips them, and the parse ends where libplist's
// ends. Whatever libplist would not accept is refused here too, so no text
// that the two would read apart is ever passed on.
#include <string_view>

#include "util/plist_guard.h"

namespace kvib {
namespace {

using std::string_view;
constexpr size_t kNone = string_view::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsTextTag(string_view name) {
  for (string_view text : {"key", "string", "integer", "real", "date", "data", "true", "false"}) {
    if (name == text) return true;
  }
  return false;
}

class XmlDepthScan {
 public:
  explicit XmlDepthScan(string_view text) : text_(text) {}

  // True when the text parses as libplist parses it and its containers nest
  // at most kMaxPlistDepth deep.
  bool Run() {
    for (;;) {
      SkipSpace();
      if (pos_ >= text_.size()) return open_ == 0;
      if (text_[pos_] != '<' || ++pos_ >= text_.size()) return false;
      bool done = false;
      if (!Markup(done)) return false;
      if (done) return true;
    }
  }

 private:
  // After the '<' of one piece of markup at the top level. `done` when the
  // root value is complete, where libplist stops reading.
  bool Markup(bool& done) {
    if (text_[pos_] == '?') return SkipPast("?>", true);
    if (text_[pos_] == '!') {
      if (Follows("!--", 3)) {
        pos_ += 3;
        return SkipPast("-->", false);
      }
      if (Follows("!DOCTYPE", 8)) {
        pos_ += 8;
        return SkipDoctype();
      }
      return false;
    }
    return Tag(done);
  }

  bool Tag(bool& done) {
    const size_t nameStart = pos_;
    if (!FindNext(" \r\n\t<>", false)) return false;
    string_view name = text_.substr(nameStart, pos_ - nameStart);
    if (text_[pos_] != '>' && !FindNext("<>", true)) return false;
    if (text_[pos_] != '>') return false;
    // "<array/>" is empty, and so is "<array />"; the '/' leaves the name.
    const bool empty = text_[pos_ - 1] == '/';
    if (empty && pos_ - nameStart - 1 < name.size()) name = name.substr(0, pos_ - nameStart - 1);
    ++pos_;

    if (name == "plist") return Plist(empty, done);
    if (name == "/plist") {
      if (plistsOpen_ > 0) --plistsOpen_;
      return true;
    }
    if (name == "array" || name == "dict") return Container(empty, done);
    if (name == "/array" || name == "/dict") return Close(done);
    if (!IsTextTag(name)) return false;  // also every other closing tag
    if (!empty && !SkipTextContent(name)) return false;
    done = !rootSeen_;  // a root that is no container is the whole plist
    rootSeen_ = true;
    return true;
  }

  bool Plist(bool empty, bool& done) {
    // A second <plist> after a whole root, outside every other, ends the parse.
    done = rootSeen_ && open_ == 0 && plistsOpen_ == 0;
    if (done) return true;
    ++plistsOpen_;
    return !empty;
  }

  bool Container(bool empty, bool& done) {
    done = false;
    if (base_ + open_ + 1 > kMaxPlistDepth) return false;
    if (!rootSeen_) {
      rootSeen_ = true;
      // An empty root stays the parent of whatever follows it.
      if (empty) base_ = 1;
    }
    if (!empty) ++open_;
    return true;
  }

  bool Close(bool& done) {
    // A closing tag that does not match ends libplist's parse with an error,
    // so counting every one as a match never counts too little.
    if (open_ > 0) --open_;
    done = open_ == 0 && base_ == 0 && rootSeen_;
    return true;
  }

  // The text of a key, string, number, date, data or boolean up to its
  // closing tag, which must follow: comments and CDATA sections are skipped,
  // any other markup is an error.
  bool SkipTextContent(string_view name) {
    for (;;) {
      const size_t lt = text_.find('<', pos_);
      if (lt == kNone || lt + 1 >= text_.size()) return false;
      pos_ = lt + 1;
      if (text_[pos_] == '/') break;
      if (text_[pos_] != '!' || ++pos_ + 1 >= text_.size()) return false;
      if (text_[pos_] == '-' && text_[pos_ + 1] == '-') {
        pos_ += 2;
        if (!SkipPast("-->", false)) return false;
      } else if (text_[pos_] == '[' && ++pos_ + 8 < text_.size() && text_.compare(pos_, 6, "CDATA[") == 0) {
        pos_ += 6;
        if (!SkipPast("]]>", false)) return false;
      } else {
        return false;
      }
    }
    ++pos_;
    if (pos_ + name.size() >= text_.size() || text_.compare(pos_, name.size(), name) != 0) return false;
    pos_ += name.size();
    SkipSpace();
    if (pos_ >= text_.size() || text_[pos_] != '>') return false;
    ++pos_;
    return true;
  }

  // A DOCTYPE declaration ends at its '>', or at "]>" when it holds an
  // internal subset; its quoted texts may hold either.
  bool SkipDoctype() {
    while (pos_ < text_.size()) {
      if (!FindNext(" \t\r\n[>", true)) return false;
      if (text_[pos_] == '[') return SkipPast("]>", true);
      if (text_[pos_] == '>') {
        ++pos_;
        return true;
      }
      SkipSpace();
    }
    return true;  // blanks up to the end: nothing follows to be counted
  }

  // More than `length` bytes are left and the text at pos_ starts with `prefix`.
  bool Follows(string_view prefix, size_t length) const {
    return text_.size() - pos_ > length && text_.compare(pos_, prefix.size(), prefix) == 0;
  }

  void SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  }

  // Moves to the closing quote of the quoted text whose opening quote is at pos_.
  bool SkipQuoted() {
    const size_t close = text_.find('"', pos_ + 1);
    if (close == kNone) return false;
    pos_ = close;
    return true;
  }

  // Moves to the next of `chars`, stepping over quoted texts when asked.
  bool FindNext(string_view chars, bool skipQuotes) {
    for (; pos_ < text_.size(); ++pos_) {
      if (skipQuotes && text_[pos_] == '"' && !SkipQuoted()) return false;
      if (chars.find(text_[pos_]) != kNone) return true;
    }
    return false;
  }

  // Moves past the next `terminator`, stepping over quoted texts when asked.
  bool SkipPast(string_view terminator, bool skipQuotes) {
    for (; pos_ + terminator.size() <= text_.size(); ++pos_) {
      if (text_.compare(pos_, terminator.size(), terminator) == 0) {
        pos_ += terminator.size();
        return true;
      }
      if (skipQuotes && text_[pos_] == '"' && !SkipQuoted()) return false;
    }
    return false;
  }

  string_view text_;
  size_t pos_ = 0;
  size_t open_ = 0;   // arrays and dicts opened and not yet closed
  size_t base_ = 0;   // 1 when the root is an empty container
  size_t plistsOpen_ = 0;
  bool rootSeen_ = false;
};

}  // namespace

bool XmlPlistWithinLimits(const char* data, size_t size) { return XmlDepthScan(string_view(data, size)).Run(); }

}  // namespace kvib
