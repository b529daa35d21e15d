// File, folder and log operations, and the per-user folders below the test
// session's own HOME.
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/backup_kit.h"
#include "util/file_util.h"
#include "util/user_folders.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

class FileUtilTest : public testing::Test {
 protected:
  wxString Path(const char* name) const { return wxString::FromUTF8(dir_.path()) + "/" + name; }

  kit::TempDir dir_{"fileutil"};
};

TEST_F(FileUtilTest, FilesAndFolders) {
  kit::WriteFile(dir_.path() + "/data.bin", std::string(300, 'x'));
  EXPECT_TRUE(FileUtil::FileExists(Path("data.bin")));
  EXPECT_TRUE(FileUtil::PathExists(Path("data.bin")));
  EXPECT_EQ(FileUtil::GetFileLength(Path("data.bin")), 300);
  EXPECT_EQ(FileUtil::GetFileLength(Path("missing")), -1);
  EXPECT_FALSE(FileUtil::PathExists(Path("missing")));

  EXPECT_TRUE(FileUtil::MakeDir(Path("sub"), 0777));
  EXPECT_FALSE(FileUtil::MakeDir(Path("sub"), 0777));  // already there
  EXPECT_FALSE(FileUtil::MakeDir(Path("no/parent"), 0777));
  EXPECT_FALSE(FileUtil::FileExists(Path("sub")));
  EXPECT_TRUE(FileUtil::PathExists(Path("sub")));
  kit::WriteFile(dir_.path() + "/sub/inner.txt", "x");
  EXPECT_TRUE(FileUtil::RemoveDir(Path("sub"), wxPATH_RMDIR_RECURSIVE));
  EXPECT_FALSE(FileUtil::PathExists(Path("sub")));
}

TEST_F(FileUtilTest, ListFilesByExtension) {
  for (const char* name : {"a.jpg", "b.JPG", "c.png", "d.jpg.txt", ".hidden.jpg", "jpg"}) {
    kit::WriteFile(dir_.path() + "/" + name, "x");
  }
  FileUtil::MakeDir(Path("folder.jpg"), 0777);
  wxArrayString found;
  FileUtil::ListFilesByExt(wxString::FromUTF8(dir_.path()), found, "sample.jpg");
  std::vector<wxString> names(found.begin(), found.end());
  std::sort(names.begin(), names.end());
  // A name without '.' is its own extension.
  EXPECT_EQ(names, (std::vector<wxString>{Path("a.jpg"), Path("b.JPG"), Path("jpg")}));

  wxArrayString none;
  FileUtil::ListFilesByExt(Path("missing"), none, "x.jpg");
  EXPECT_TRUE(none.empty());
}

TEST(UserFolders, BelowTheDocumentsFolder) {
  const wxString home = wxString::FromUTF8(std::getenv("HOME"));
  EXPECT_TRUE(GetDocumentsDir().StartsWith(home)) << GetDocumentsDir();
  EXPECT_EQ(GetSpecialFolder(wxStandardPaths::Dir_Documents), GetDocumentsDir());

  const wxString files = GetDocumentsDir() + "/Harvolen files/Harvolen Pellucid Restore";
  EXPECT_EQ(GetDefaultFilesDir(), files);
  EXPECT_TRUE(wxDir::Exists(files));
  EXPECT_EQ(GetDefaultAppDir(), GetDocumentsDir() + "/Harvolen/Harvolen Pellucid Restore");
  EXPECT_EQ(GetDefaultConfigPath(), files + "/PR_PELLUCID_HARVO.cfg");
}

TEST(UserFolders, LogOfTheDay) {
  const wxString path = FileUtil::GetLogPath();
  EXPECT_TRUE(path.StartsWith(GetDefaultFilesDir() + "/Log/")) << path;
  const wxString name = path.AfterLast('/');
  EXPECT_EQ(name.length(), 12u) << name;
  EXPECT_TRUE(name.Left(8).IsNumber()) << name;
  EXPECT_TRUE(name.EndsWith(".log")) << name;

  FileUtil::WriteLog(wxString::FromUTF8("scan started \xE2\x80\x94 ok"));
  FileUtil::WriteLog("");
  const std::string text = kit::ReadFile(path.utf8_string());
  const std::string dots = "# " + std::string(45, '.') + "\n";
  ASSERT_GT(text.size(), dots.size());
  EXPECT_EQ(text.substr(0, 2), "# ");
  EXPECT_NE(text.find(" scan started \xE2\x80\x94 ok# "), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - dots.size()), dots);
}

}  // namespace
}  // namespace app
