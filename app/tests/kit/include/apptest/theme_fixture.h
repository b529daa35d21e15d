// A theme for window tests: solid-colour pictures zipped under the entry
// names a window loads, read through ImageUtil from a temporary folder, and a
// small layout file parsed into the skin layout map. Both are put back when
// the object goes.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <memory>
#include <string>
#include <vector>

namespace kit {
class TempDir;
}

namespace app {

// One picture of the theme: a width by height PNG of one colour.
struct ThemeEntry {
  std::string name;  // such as "image/base/bg.png"
  wxSize size;
  wxColour colour;
};

class ThemeFixture {
 public:
  // `face_xml` is the text of a layout file; empty: the map stays empty.
  explicit ThemeFixture(const std::vector<ThemeEntry>& entries, const std::string& face_xml = std::string());
  ~ThemeFixture();
  ThemeFixture(const ThemeFixture&) = delete;
  ThemeFixture& operator=(const ThemeFixture&) = delete;

  // The folder that holds Themes/default.zip and Themes/face.xml.
  const std::string& folder() const;

 private:
  std::unique_ptr<kit::TempDir> dir_;
};

}  // namespace app
