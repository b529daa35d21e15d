// The program's folders, identity texts, size texts and text operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

#include "util/app_util.h"
#include "util/file_util.h"
#include "util/string_util.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Checks the path, identity, size and string helpers, mostly with tables of inputs and expected
// results run through one loop. Canonical resolves links and relative parts, so that two spellings
// of one folder compare equal; it throws when the path does not exist.
std::string Canonical(const wxString& path) { return std::filesystem::canonical(path.utf8_string()).string(); }

struct PathCase {
  const char* program;
  const char* folder;
  const char* resources;
};

TEST(AppUtil, ProgramFolderAndItsParent) {
  // Backslashes come back as forward slashes, and a text without any separator gives an empty
  // result. That is why "C:" has an empty parent.
  const PathCase cases[] = {
      {"C:\\App\\bin\\backupbrowser.exe", "C:/App/bin", "C:/App"},
      {"C:\\backupbrowser.exe", "C:", ""},
      {"backupbrowser", "", ""},
      {"/opt/backupbrowser/bin/backupbrowser", "/opt/backupbrowser/bin", "/opt/backupbrowser"},
  };
  for (const PathCase& c : cases) {
    // The cut is applied twice: the first removes the program's name and gives its folder, the
    // second removes that folder's name and gives the resource folder.
    const wxString folder = AppUtil::CutAtLastSlash(c.program);
    EXPECT_EQ(folder, c.folder) << c.program;
    EXPECT_EQ(AppUtil::CutAtLastSlash(folder), c.resources) << c.program;
  }
}

TEST(AppUtil, ResourceFolderIsTheBuildTreeAboveTheProgram) {
  // Init comes before the folder getters, whose results are compared with the build tree.
  AppUtil::Init();
  EXPECT_EQ(Canonical(AppUtil::GetExeDir()), Canonical(KV_BUILD_DIR "/tests"));
  EXPECT_EQ(Canonical(AppUtil::GetResourceDir()), Canonical(KV_BUILD_DIR));
  EXPECT_EQ(GetOptionFilePath(), AppUtil::GetResourceDir() + "/option.cfg");
}

TEST(Identity, Texts) {
  EXPECT_EQ(GetCompanyName(), "Harvolen");
  EXPECT_EQ(GetProductName(), "Harvolen Pellucid Restore");
  EXPECT_EQ(GetProductCode(), "PR_PELLUCID_HARVO");
  EXPECT_EQ(GetVersion(), KV_PROJECT_VERSION);
}

TEST(Identity, BuildYearIsARecentFourDigitYear) {
  const std::string year = StringUtil::GetBuildYear();
  // These two checks are fatal because std::stoi below would throw on text that holds no number.
  ASSERT_EQ(year.size(), 4u) << year;
  ASSERT_EQ(year.find_first_not_of("0123456789"), std::string::npos) << year;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const int this_year = 1900 + local.tm_year;
  // A build from last year may be tested this year.
  EXPECT_LE(std::stoi(year), this_year);
  // The lower bound allows one year of difference, so a build made in December still passes in
  // January.
  EXPECT_GE(std::stoi(year), this_year - 1);
}

TEST(FileUtil, FormatSize) {
  // Units step by 1024 and stop at GB: 5 << 40 bytes is 5 * 1024 GB, shown as 5120.0 GB.
  // UINT64_MAX is one byte short of 2^64, and 2^64 / 2^30 is 17179869184, which the rounding to
  // one decimal reaches.
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0.0 B"},
      {1023, "1023.0 B"},
      {1024, "1.0 KB"},
      {1536, "1.5 KB"},
      {1048575, "1024.0 KB"},  // the unit is chosen before rounding
      {1048576, "1.0 MB"},
      {uint64_t(5) << 40, "5120.0 GB"},
      {UINT64_MAX, "17179869184.0 GB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FileUtil::FormatSize(bytes), text) << bytes;
}

TEST(StringUtil, ReplaceAll) {
  struct Case {
    const char* source;
    const char* search;
    const char* replacement;
    const char* result;
  };
  // An empty search text leaves the source unchanged, and an empty replacement deletes each match.
  const Case cases[] = {
      {"aaa", "a", "aa", "aaaaaa"},  // inserted text is not searched again
      {"a.b.c", ".", "/", "a/b/c"},
      {"abab", "ab", "", ""},
      {"abc", "x", "y", "abc"},
      {"abc", "", "z", "abc"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtil::ReplaceAll(c.source, c.search, c.replacement), c.result) << c.source << " " << c.search;
  }
}

TEST(StringUtil, FindInvalidFileChar) {
  for (const char* bad : {"\\", "/", "*", ":", "?", "\"", "<", ">", "|"}) {
    // The text already in `found` shows that the character is appended to it rather than replacing
    // it.
    wxString found = "seen ";
    EXPECT_TRUE(StringUtil::FindInvalidFileChar(wxString("a") + bad + "b", found)) << bad;
    EXPECT_EQ(found, wxString("seen ") + bad);
  }
  wxString found;
  // Spaces, parentheses, underscores and dots are accepted in a name, and `found` is left
  // untouched when nothing is wrong.
  EXPECT_FALSE(StringUtil::FindInvalidFileChar("IMG_0001 (2).JPG", found));
  EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace app
