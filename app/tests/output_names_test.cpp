// Names of an export's files: a media name only a last path part, without
// control bytes, at most 255 bytes with the extension kept; and every file
// under the first numbered form of its name that the folder does not hold.
#include "domain/output_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export_test_kit.h"
#include "kit/backup_kit.h"

namespace app {
namespace {

const std::string kSource = "/backups/abc/3d0d7e5fb2ce288813306e4d4636395e047a3d28";
const std::string kHashed = "3d0d7e5fb2ce288813306e4d4636395e047a3d28";

class OutputNamesTest : public testing::Test {
 protected:
  // One staged file for each name in turn, as one export places them.
  std::vector<std::string> PlaceAll(const std::vector<std::string>& names) {
    std::vector<std::string> placed;
    for (const std::string& name : names) {
      StagedFile file(dir_.path());
      placed.push_back(names_.Place(file, name));
    }
    return placed;
  }

  kit::TempDir dir_{"output names"};
  OutputNames names_;
};

TEST(MediaFileName, OnlyTheLastPartWithoutControlBytes) {
  const struct {
    std::string name;
    std::string file;
  } cases[] = {
      {"IMG_0001.JPG", "IMG_0001.JPG"},
      {"../../.bashrc", ".bashrc"},
      {"..\\..\\boot.ini", "boot.ini"},
      {"/etc/passwd", "passwd"},
      {std::string("ctl\x01\x1F\x7Fname\n.png\x00", 16), "ctlname.png"},
      {"..", kHashed},
      {".", kHashed},
      {"", kHashed},
      {"photos/", kHashed},
      {"\x01.\x02.", kHashed},  // ".." once the control bytes are gone
      {"...", "..."},
      {"Фото 1.jpg", "Фото 1.jpg"},
  };
  for (const auto& c : cases) EXPECT_EQ(MediaFileName(c.name, kSource), c.file) << c.name;
  EXPECT_EQ(MediaFileName("..", ""), "");
  EXPECT_EQ(MediaFileName("", "/backup/.."), "");
}

TEST_F(OutputNamesTest, RepeatedNamesGetNumbersBeforeTheExtension) {
  EXPECT_EQ(PlaceAll({"IMG_0001.JPG", "IMG_0001.JPG", "img_0001.jpg", "IMG_0001.JPG", "IMG_0001 (2).JPG"}),
            (std::vector<std::string>{"IMG_0001.JPG", "IMG_0001 (2).JPG", "img_0001.jpg", "IMG_0001 (3).JPG",
                                      "IMG_0001 (2) (2).JPG"}));
  EXPECT_EQ(PlaceAll({".hidden", ".hidden", "a.tar.gz", "a.tar.gz", "memo", "memo"}),
            (std::vector<std::string>{".hidden", ".hidden (2)", "a.tar.gz", "a.tar (2).gz", "memo", "memo (2)"}));
  // A number already taken by a name of its own is skipped.
  EXPECT_EQ(PlaceAll({"x.m4a", "x (2).m4a", "x.m4a"}), (std::vector<std::string>{"x.m4a", "x (2).m4a", "x (3).m4a"}));
}

// What the folder held before, the user's files or an earlier export's, keeps
// its name and its bytes.
TEST_F(OutputNamesTest, NamesTheFolderHoldsAreSkipped) {
  std::vector<std::string> before = {"Notes.html", "IMG_0108.PNG", "memo"};
  for (int number = 2; number <= 9; ++number) before.push_back("memo (" + std::to_string(number) + ")");
  for (const std::string& name : before) kit::WriteFile(dir_.path() + "/" + name, "before: " + name);

  EXPECT_EQ(PlaceAll({"Notes.html", "IMG_0108.PNG", "memo", "memo", "fresh.jpg"}),
            (std::vector<std::string>{"Notes (2).html", "IMG_0108 (2).PNG", "memo (10)", "memo (11)", "fresh.jpg"}));
  for (const std::string& name : before) EXPECT_EQ(kit::ReadFile(dir_.path() + "/" + name), "before: " + name);
  EXPECT_EQ(ListFolder(dir_.path()).size(), before.size() + 5);
}

TEST_F(OutputNamesTest, AFileThatCannotBePlacedTakesNoNumber) {
  {
    StagedFile nowhere(dir_.path() + "/no such folder");
    EXPECT_FALSE(nowhere.ok());
    EXPECT_EQ(names_.Place(nowhere, "IMG.JPG"), "");
    StagedFile nameless(dir_.path());
    EXPECT_EQ(names_.Place(nameless, ""), "");
  }
  EXPECT_EQ(PlaceAll({"IMG.JPG"}), std::vector<std::string>{"IMG.JPG"});
  EXPECT_EQ(ListFolder(dir_.path()), std::vector<std::string>{"IMG.JPG"});
}

TEST_F(OutputNamesTest, LongNamesAreCutKeepingTheExtensionAndWholeCharacters) {
  const std::string stem(300, 'a');
  std::string wide;  // three-byte characters, so that 255 falls inside one
  while (wide.size() < 300) wide += "\xE2\x82\xAC";
  const std::string long_extension = "x." + std::string(300, 'e');

  const std::vector<std::string> names = PlaceAll({stem + ".jpeg", stem + ".jpeg", wide + ".jpg", long_extension});
  EXPECT_EQ(names[0], std::string(250, 'a') + ".jpeg");
  EXPECT_EQ(names[1], std::string(246, 'a') + " (2).jpeg");
  EXPECT_EQ(names[2], wide.substr(0, 249) + ".jpg");  // 251 bytes of room end inside the 84th character
  EXPECT_EQ(names[3], long_extension.substr(0, kMaxFileName));
  for (const std::string& name : names) EXPECT_LE(name.size(), kMaxFileName);
}

}  // namespace
}  // namespace app
