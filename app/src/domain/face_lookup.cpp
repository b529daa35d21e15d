// FaceLookup: the layout map read as positions, colours and fonts.
#include "domain/face_lookup.h"

#include <algorithm>

namespace app {
namespace FaceLookup {
namespace {

constexpr int kDefaultPointSize = 9;

unsigned char Component(int value) { return static_cast<unsigned char>(std::clamp(value, 0, 255)); }

}  // namespace

const FaceRect* Find(const wxString& key) {
  auto found = FaceMap->find(key);
  return found == FaceMap->end() ? nullptr : found->second.get();
}

FaceRect Rect(const wxString& key) {
  const FaceRect* rect = Find(key);
  return rect != nullptr ? *rect : FaceRect();
}

wxPoint Position(const wxString& key) { return Rect(key).GetPosition(); }

wxColour Colour(const wxString& key) {
  const FaceRect rect = Rect(key);
  return wxColour(Component(rect.x), Component(rect.y), Component(rect.width), wxALPHA_OPAQUE);
}

int PointSize(const wxString& key) {
  const int size = Rect(key).height;
  return size > 0 ? size : kDefaultPointSize;
}

bool Bold(const wxString& key) { return Rect(key).x != 0; }

}  // namespace FaceLookup
}  // namespace app
