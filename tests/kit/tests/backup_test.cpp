// The kit's Info.plist, backup folders and backup root.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <plist/plist.h>

#include "kit/backup_kit.h"

namespace {

namespace fs = std::filesystem;

using PlistPtr = std::unique_ptr<void, decltype(&plist_free)>;

PlistPtr Parse(const std::string& bytes) {
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
  return PlistPtr(root, &plist_free);
}

std::string StringAt(plist_t dict, const char* key) {
  plist_t node = plist_dict_get_item(dict, key);
  if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) return "<missing>";
  char* value = nullptr;
  plist_get_string_val(node, &value);
  std::string text = value;
  free(value);
  return text;
}

TEST(KitInfoPlist, BothFormatsReadBackWithTheDateCountedFrom2001) {
  kit::InfoPlist info;
  info.deviceName = "Phone of Ann";
  info.lastBackupUnix = 1367824089;  // 2013-05-06 07:08:09 UTC
  info.extra["Product Type"] = "Phone5,2";
  for (kit::PlistFormat format : {kit::PlistFormat::Xml, kit::PlistFormat::Binary}) {
    SCOPED_TRACE(format == kit::PlistFormat::Xml ? "xml" : "binary");
    const std::string bytes = kit::EncodeInfoPlist(info, format);
    EXPECT_EQ(bytes.rfind("bplist00", 0) == 0, format == kit::PlistFormat::Binary);
    PlistPtr dict = Parse(bytes);
    ASSERT_NE(dict, nullptr);
    ASSERT_EQ(plist_get_node_type(dict.get()), PLIST_DICT);
    EXPECT_EQ(StringAt(dict.get(), "Device Name"), "Phone of Ann");
    EXPECT_EQ(StringAt(dict.get(), "Product Type"), "Phone5,2");
    EXPECT_EQ(plist_dict_get_item(dict.get(), "Serial Number"), nullptr);
    plist_t date = plist_dict_get_item(dict.get(), "Last Backup Date");
    ASSERT_NE(date, nullptr);
    ASSERT_EQ(plist_get_node_type(date), PLIST_DATE);
    int32_t sec = 0, usec = 0;
    plist_get_date_val(date, &sec, &usec);
    EXPECT_EQ(sec, 1367824089 - 978307200);
  }
  // The XML text shows the calendar date, independent of any epoch constant.
  EXPECT_NE(kit::EncodeInfoPlist(info, kit::PlistFormat::Xml).find("<date>2013-05-06T07:08:09Z</date>"),
            std::string::npos);
}

TEST(KitBackupRoot, OddPathIsSetAsDataHomeForTheObjectsLife) {
  kit::ScopedEnv previous("XDG_DATA_HOME", "/previous");
  std::string home;
  {
    kit::BackupRoot root(true);
    home = root.dataHome();
    EXPECT_NE(home.find(" %#?"), std::string::npos) << home;
    EXPECT_STREQ(std::getenv("XDG_DATA_HOME"), home.c_str());
    EXPECT_EQ(root.root(), home + "/Apple Computer/MobileSync/Backup/");
    EXPECT_TRUE(fs::is_directory(root.root()));

    kit::Backup& first = root.AddBackup("first");
    for (int i = 0; i < 20; ++i) root.AddBackup("more" + std::to_string(i));
    EXPECT_EQ(first.folder(), root.root() + "first/");
    EXPECT_TRUE(fs::is_directory(first.folder()));
  }
  EXPECT_STREQ(std::getenv("XDG_DATA_HOME"), "/previous");
  EXPECT_FALSE(fs::exists(home));
}

TEST(KitBackup, FilesLandUnderHashedNamesAndTheManifestHoldsEveryRecord) {
  kit::BackupRoot root;
  kit::Backup& backup = root.AddBackup("b");
  const std::string file = backup.AddFile("HomeDomain", "Library/SMS/sms.db", "abc");
  EXPECT_EQ(file, backup.folder() + "3d0d7e5fb2ce288813306e4d4636395e047a3d28");
  EXPECT_EQ(kit::ReadFile(file), "abc");
  ASSERT_EQ(backup.records().size(), 1u);
  const kit::ManifestRecord& record = backup.records()[0];
  EXPECT_EQ(record.size, 3u);
  EXPECT_EQ(record.mode, 0100644);
  // sha1sum of "abc", as raw bytes.
  EXPECT_EQ(record.dataHash, "\xa9\x99\x3e\x36\x47\x06\x81\x6a\xba\x3e\x25\x71\x78\x50\xc2\x6c\x9c\xd0\xd8\x9d");
  backup.WriteManifest();

  const std::string db = backup.AddDatabase("HomeDomain", "Library/Notes/notes.sqlite", "CREATE TABLE n(x);");
  EXPECT_EQ(backup.records().back().size, fs::file_size(db));
  backup.AddRecord({});
  backup.WriteManifest();
  EXPECT_EQ(kit::ReadFile(backup.folder() + "Manifest.mbdb"), kit::EncodeManifest(backup.records()));
  EXPECT_EQ(backup.records().size(), 3u);
}

TEST(KitDataHome, AFolderArgumentBecomesTheAbsoluteDataFolder) {
  const std::string here = fs::current_path().string();
  const std::pair<std::string, std::string> cases[] = {
      {"/a/b/../c//", "/a/c"},
      {"/", "/"},
      {"data/", here + "/data"},
      {"./x/./y", here + "/x/y"},
  };
  for (const auto& [dir, dataHome] : cases) EXPECT_EQ(kit::DataHomeOf(dir), dataHome) << dir;
}

}  // namespace
