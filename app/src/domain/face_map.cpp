// The layout map and its Expat reader: each element with attributes stores
// its numbers under the path of open elements that leads to it.
#include "domain/face_map.h"

#include <expat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kvtool/kv_tool.h"
#include "util/task_guard.h"
#include "util/utf8.h"

namespace app {
namespace {

FaceRectMap theFaceMap;

constexpr size_t kPieceSize = 1024;

// One open element.
struct FacePathNode {
  std::unique_ptr<FacePathNode> parent;  // null for the outermost element
  wxString path;
};

// The open elements of one parse. Whatever a parse error leaves open goes
// with the stack.
class FacePathStack {
 public:
  FacePathStack() = default;
  FacePathStack(const FacePathStack&) = delete;
  FacePathStack& operator=(const FacePathStack&) = delete;
  // Unwinds one node at a time: a deep document must not recurse here.
  ~FacePathStack() {
    while (top_) Pop();
  }

  const wxString& Push(const char* name) {
    auto node = std::make_unique<FacePathNode>();
    if (top_) node->path = top_->path;
    node->path << '/' << FromUtf8(name);
    node->parent = std::move(top_);
    top_ = std::move(node);
    return top_->path;
  }

  void Pop() {
    if (top_) top_ = std::move(top_->parent);
  }

 private:
  std::unique_ptr<FacePathNode> top_;
};

// atoi's reading (blanks, a sign, the leading digits), held to int's range.
int ReadNumber(const char* text) {
  const long long value = std::strtoll(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

void SetByName(FaceRect& rect, const char* name, int value) {
  if (std::strcmp(name, "x") == 0) {
    rect.x = value;
  } else if (std::strcmp(name, "y") == 0) {
    rect.y = value;
  } else if (std::strcmp(name, "width") == 0) {
    rect.width = value;
  } else {
    rect.height = value;
  }
}

// `attributes`: Expat's name, value, name, value, ..., NULL.
void StoreElement(FacePathStack& open, const XML_Char* name, const XML_Char** attributes) {
  const wxString& path = open.Push(name);
  if (attributes[0] == nullptr) return;
  auto rect = std::make_unique<FaceRect>();
  for (const XML_Char** pair = attributes; pair[0] != nullptr; pair += 2) SetByName(*rect, pair[0], ReadNumber(pair[1]));
  (*FaceMap)[path] = std::move(rect);
}

// The handlers get the parser (XML_UseParserAsHandlerArg). Nothing they
// throw may cross Expat's C frames: a failure stops the parse, which then
// ends as a parse error does, keeping what was stored before.
void XMLCALL OnFaceElementStart(void* parser, const XML_Char* name, const XML_Char** attributes) {
  auto* expat = static_cast<XML_Parser>(parser);
  auto& open = *static_cast<FacePathStack*>(XML_GetUserData(expat));
  if (!RunGuarded([&] { StoreElement(open, name, attributes); })) XML_StopParser(expat, XML_FALSE);
}

void XMLCALL OnFaceElementEnd(void* parser, const XML_Char*) {
  static_cast<FacePathStack*>(XML_GetUserData(static_cast<XML_Parser>(parser)))->Pop();
}

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

struct ParserFree {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// The errors that only say the file ended before the document did: an
// element left open (or none at all), a token or a character cut off. The
// layout keeps what was read, and they go unreported.
bool EndsTooEarly(XML_Error error) {
  switch (error) {
    case XML_ERROR_NO_ELEMENTS:
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_PARTIAL_CHAR:
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
      return true;
    default:
      return false;
  }
}

void ReportError(XML_Parser parser, const std::string& path) {
  std::fprintf(stderr, "%s at line %lu ->%s\n", XML_ErrorString(XML_GetErrorCode(parser)),
               static_cast<unsigned long>(XML_GetCurrentLineNumber(parser)), path.c_str());
}

}  // namespace

FaceRectMap* const FaceMap = &theFaceMap;

void FaceMapClear() { FaceMap->clear(); }

int ParseFaceXml(const wxString& path) {
  const std::string utf8Path = ToUtf8(path);
  std::unique_ptr<FILE, FileCloser> file(KVfopen(utf8Path.c_str(), "r"));
  if (!file) return -1;
  std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
  if (!parser) return 0;
  FacePathStack open;
  XML_SetUserData(parser.get(), &open);
  XML_UseParserAsHandlerArg(parser.get());
  XML_SetElementHandler(parser.get(), OnFaceElementStart, OnFaceElementEnd);

  char piece[kPieceSize];
  for (size_t got; (got = std::fread(piece, 1, sizeof piece, file.get())) > 0;) {
    if (XML_Parse(parser.get(), piece, static_cast<int>(got), XML_FALSE) == XML_STATUS_ERROR) {
      ReportError(parser.get(), utf8Path);
      return 0;
    }
  }
  // Expat may keep a large token until more input comes, so the final call
  // can find any error; only a file that ends too early goes unreported.
  if (XML_Parse(parser.get(), nullptr, 0, XML_TRUE) == XML_STATUS_ERROR &&
      !EndsTooEarly(XML_GetErrorCode(parser.get()))) {
    ReportError(parser.get(), utf8Path);
  }
  return 0;
}

}  // namespace app
