// ThemeFixture: the archive through picture_kit, the layout through ParseFaceXml.
#include "apptest/theme_fixture.h"

#include <gtest/gtest.h>

#include <utility>

#include "apptest/picture_kit.h"
#include "domain/face_map.h"
#include "kit/backup_kit.h"
#include "util/image_util.h"

namespace app {

ThemeFixture::ThemeFixture(const std::vector<ThemeEntry>& entries, const std::string& face_xml)
    : dir_(std::make_unique<kit::TempDir>("theme")) {
  ImageUtil::RegisterHandlers();
  std::vector<std::pair<std::string, std::string>> files;
  for (const ThemeEntry& entry : entries) {
    files.emplace_back(entry.name, EncodeImage(SolidImage(entry.size.x, entry.size.y, entry.colour), wxBITMAP_TYPE_PNG));
  }
  const std::string archive = folder() + "/Themes/default.zip";
  WriteZip(archive, files);
  ImageUtil::SetThemeArchive(wxString::FromUTF8(archive));
  FaceMapClear();
  if (face_xml.empty()) return;
  const std::string face = folder() + "/Themes/face.xml";
  kit::WriteFile(face, face_xml);
  EXPECT_EQ(ParseFaceXml(wxString::FromUTF8(face)), 0) << face_xml;
}

ThemeFixture::~ThemeFixture() {
  ImageUtil::SetThemeArchive(wxString());
  FaceMapClear();
}

const std::string& ThemeFixture::folder() const { return dir_->path(); }

}  // namespace app
