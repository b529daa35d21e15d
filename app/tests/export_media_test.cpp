// Copies of voice memos and photos: every file lands inside the chosen
// folder, under a name that nothing there had, with its bytes; kinds 8 and 9
// alike.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>

#include "domain/domain_export.h"
#include "export_test_kit.h"
#include "kit/backup_kit.h"
#include "kv_ib.h"
#include "util/utf8.h"

namespace app {
namespace {

// Record names as a backup may give them, and where each copy must land in a
// folder that holds a file of the user's called IMG_0001.JPG.
const std::pair<std::string, std::string> kNames[] = {
    {"IMG_0001.JPG", "IMG_0001 (2).JPG"},
    {"IMG_0001.JPG", "IMG_0001 (3).JPG"},
    {"../../escape.jpg", "escape.jpg"},
    {"..\\..\\escape.jpg", "escape (2).jpg"},
    {"/tmp/abs.png", "abs.png"},
    {"..", "hash5"},
    {"", "hash6"},
    {"new\nline\x7F.mov", "newline.mov"},
    {"IMG_0001.JPG", "IMG_0001 (4).JPG"},
};

class ExportMediaTest : public testing::TestWithParam<int> {
 protected:
  ExportMediaTest() {
    kit::WriteFile(out_ + "/IMG_0001.JPG", "the user's");
    for (size_t i = 0; i < std::size(kNames); ++i) {
      const std::string source = backup_ + "/hash" + std::to_string(i);
      kit::WriteFile(source, "bytes of file " + std::to_string(i));
      AddRecord(FromUtf8(kNames[i].first.c_str()), wxString::FromUTF8(source));
      positions_.push_back(int(i));
    }
  }

  void AddRecord(const wxString& name, const wxString& path) {
    if (GetParam() == KindVoiceMemo) {
      auto memo = std::make_unique<VoiceMemos>();
      memo->name = name;
      memo->path = path;
      list_.Add(std::move(memo));
    } else {
      auto photo = std::make_unique<Photo>();
      photo->file_name = name;
      photo->path = path;
      list_.Add(std::move(photo));
    }
  }

  int Export() {
    const ExportTask task = MakeTask(GetParam(), list_, positions_, out_);
    switch (GetParam()) {
      case KindVoiceMemo:
        return DomainExport::ExportVoiceMemos(task);
      case KindCameraRoll:
        return DomainExport::ExportPhotos(task);
      default:
        return DomainExport::ExportPhotoStream(task);
    }
  }

  kit::TempDir dir_{"export media"};
  const std::string backup_ = dir_.path() + "/backup";
  const std::string out_ = dir_.path() + "/out";
  KindList list_{KindCode(GetParam())};
  std::vector<int> positions_;
};

TEST_P(ExportMediaTest, EveryFileInsideTheFolderUnderItsOwnName) {
  const std::string backup_before = kit::TreeDigest(backup_);
  ASSERT_EQ(Export(), 0);

  std::map<std::string, std::string> expected{{"IMG_0001.JPG", "the user's"}};
  for (size_t i = 0; i < std::size(kNames); ++i) expected[kNames[i].second] = "bytes of file " + std::to_string(i);
  std::vector<std::string> names;
  for (const auto& [name, bytes] : expected) {
    names.push_back(name);
    EXPECT_EQ(kit::ReadFile(out_ + "/" + name), bytes) << name;
  }
  EXPECT_EQ(ListFolder(out_), names);
  EXPECT_EQ(ListFolder(dir_.path()), (std::vector<std::string>{"backup", "out"}));
  EXPECT_EQ(kit::TreeDigest(backup_), backup_before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportMediaTest, testing::Values(KindVoiceMemo, KindCameraRoll, KindPhotoStream));

}  // namespace
}  // namespace app
