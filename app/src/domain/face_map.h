// The skin layout: the global map from an element path of Themes/face.xml
// (such as "/face/listwindow/grid") to the four numbers of that element, and
// the parser that fills it. GUI thread only; filled once at start-up.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <map>
#include <memory>

namespace app {

// x, y, width, height; read as a position and size, as red, green and blue
// (x, y, width), or as a bold flag (x) and a point size (height).
using FaceRect = wxRect;

// Case-sensitive, code unit by code unit.
struct FaceKeyLess {
  bool operator()(const wxString& a, const wxString& b) const { return a.compare(b) < 0; }
};

using FaceRectMap = std::map<wxString, std::unique_ptr<FaceRect>, FaceKeyLess>;

// Empty from static initialisation on; its rectangles are freed at exit.
extern FaceRectMap* const FaceMap;

// Reads the layout file at `path` into FaceMap: -1 when the file cannot be
// opened (the map stays as it was), otherwise 0. A file that is not
// well-formed writes one line to stderr and keeps what was read before the
// error; a later element of the same path replaces the earlier one.
int ParseFaceXml(const wxString& path);

// Empties FaceMap, for tests.
void FaceMapClear();

}  // namespace app
