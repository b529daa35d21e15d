// Names of the copied media files: only a last path part, no control bytes,
// at most 255 bytes with the extension kept, and distinct within one export.
#include "domain/media_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

const std::string kSource = "/backups/abc/3d0d7e5fb2ce288813306e4d4636395e047a3d28";
const std::string kHashed = "3d0d7e5fb2ce288813306e4d4636395e047a3d28";

// Each name in turn, as one export would take them, every copy succeeding.
std::vector<std::string> TakeAll(const std::vector<std::string>& names) {
  MediaNames taken;
  std::vector<std::string> result;
  for (const std::string& name : names) {
    result.push_back(taken.Next(name, kSource));
    taken.Add(result.back());
  }
  return result;
}

TEST(MediaNames, OnlyTheLastPartWithoutControlBytes) {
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
  for (const auto& c : cases) EXPECT_EQ(TakeAll({c.name}), std::vector<std::string>{c.file}) << c.name;
}

TEST(MediaNames, NoNameWhenNeitherGivesOne) {
  MediaNames names;
  EXPECT_EQ(names.Next("..", ""), "");
  EXPECT_EQ(names.Next("", "/backup/.."), "");
}

TEST(MediaNames, RepeatedNamesGetNumbersBeforeTheExtension) {
  EXPECT_EQ(TakeAll({"IMG_0001.JPG", "IMG_0001.JPG", "img_0001.jpg", "IMG_0001.JPG", "IMG_0001 (2).JPG"}),
            (std::vector<std::string>{"IMG_0001.JPG", "IMG_0001 (2).JPG", "img_0001.jpg", "IMG_0001 (3).JPG",
                                      "IMG_0001 (2) (2).JPG"}));
  EXPECT_EQ(TakeAll({".hidden", ".hidden", "a.tar.gz", "a.tar.gz", "memo", "memo", "a/memo"}),
            (std::vector<std::string>{".hidden", ".hidden (2)", "a.tar.gz", "a.tar (2).gz", "memo", "memo (2)",
                                      "memo (3)"}));
  // A number already taken by a name of its own is skipped.
  EXPECT_EQ(TakeAll({"x.m4a", "x (2).m4a", "x.m4a"}), (std::vector<std::string>{"x.m4a", "x (2).m4a", "x (3).m4a"}));
}

TEST(MediaNames, AFailedCopyLeavesItsNameFree) {
  MediaNames names;
  EXPECT_EQ(names.Next("IMG.JPG", kSource), "IMG.JPG");  // not added: its copy failed
  EXPECT_EQ(names.Next("IMG.JPG", kSource), "IMG.JPG");
}

TEST(MediaNames, LongNamesAreCutKeepingTheExtensionAndWholeCharacters) {
  const std::string stem(300, 'a');
  std::string wide;  // three-byte characters, so that 255 falls inside one
  while (wide.size() < 300) wide += "\xE2\x82\xAC";
  const std::string long_extension = "x." + std::string(300, 'e');

  const std::vector<std::string> names = TakeAll({stem + ".jpeg", stem + ".jpeg", wide + ".jpg", long_extension});
  EXPECT_EQ(names[0], std::string(250, 'a') + ".jpeg");
  EXPECT_EQ(names[1], std::string(246, 'a') + " (2).jpeg");
  EXPECT_EQ(names[2], wide.substr(0, 249) + ".jpg");  // 251 bytes of room end inside the 84th character
  EXPECT_EQ(names[3], long_extension.substr(0, kMaxFileName));
  for (const std::string& name : names) EXPECT_LE(name.size(), kMaxFileName);
}

}  // namespace
}  // namespace app
