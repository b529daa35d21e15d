// Where the backup root lies and which of its folders become backup entries.
#include <unistd.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ib/ib_info.h"
#include "kit/backup_kit.h"
#include "kit/every_kind.h"
#include "util/utils.h"

namespace {

struct RootCase {
  const char* label;
  const char* xdgDataHome;  // nullptr: unset
  const char* home;
  std::string expected;
};

TEST(BackupRootPath, FollowsTheDataHomeRules) {
  const std::string suffix = "/Apple Computer/MobileSync/Backup/";
  const RootCase cases[] = {
      {"XDG_DATA_HOME set", "/srv/data", "/home/ann", "/srv/data" + suffix},
      {"XDG_DATA_HOME empty", "", "/home/ann", "/home/ann/.local/share" + suffix},
      {"XDG_DATA_HOME unset", nullptr, "/home/ann", "/home/ann/.local/share" + suffix},
      {"both unset", nullptr, nullptr, ""},
      {"both empty", "", "", ""},
  };
  for (const RootCase& c : cases) {
    kit::ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    kit::ScopedEnv home("HOME", c.home);
    EXPECT_EQ(kvib::GetBackupRootPath(), c.expected) << c.label;
  }
}

std::vector<std::string> FoldersOf(const BackupEntry* list) {
  std::vector<std::string> folders;
  for (const BackupEntry* entry = list; entry != nullptr; entry = entry->next) folders.emplace_back(entry->folder);
  return folders;
}

TEST(ScanBackups, GivesNullWithoutABackupFolder) {
  struct Case {
    const char* label;
    void (*prepare)(const std::string& dataHome);
  };
  const Case cases[] = {
      {"no root folder", [](const std::string&) {}},
      {"root holds only files",
       [](const std::string& dataHome) {
         kit::WriteFile(dataHome + "/Apple Computer/MobileSync/Backup/Info.plist", "x");
         kit::WriteFile(dataHome + "/Apple Computer/MobileSync/Backup/notes.txt", "y");
       }},
      {"root is a file", [](const std::string& dataHome) { kit::WriteFile(dataHome + "/Apple Computer/MobileSync/Backup", "z"); }},
  };
  for (const Case& c : cases) {
    kit::TempDir dataHome;
    kit::ScopedEnv xdg("XDG_DATA_HOME", dataHome.path().c_str());
    c.prepare(dataHome.path());
    EXPECT_EQ(kvib::ScanBackups(), nullptr) << c.label;
  }
  kit::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  kit::ScopedEnv home("HOME", nullptr);
  EXPECT_EQ(kvib::ScanBackups(), nullptr) << "no data folder at all";
}

TEST(ScanBackups, ListsFoldersAndFolderLinksInByteOrder) {
  kit::BackupRoot root;
  root.AddBackup("beta");
  root.AddBackup("Zulu");
  root.AddBackup("alpha");
  kit::WriteFile(root.root() + "plain.txt", "not a backup");
  kit::TempDir elsewhere("linked backup");
  ASSERT_EQ(symlink(elsewhere.path().c_str(), (root.root() + "link").c_str()), 0);
  ASSERT_EQ(symlink((root.root() + "plain.txt").c_str(), (root.root() + "file-link").c_str()), 0);
  ASSERT_EQ(symlink((root.root() + "gone").c_str(), (root.root() + "dangling").c_str()), 0);

  BackupEntry* list = kvib::ScanBackups();

  const std::string r = root.root();
  EXPECT_EQ(FoldersOf(list), (std::vector<std::string>{r + "Zulu/", r + "alpha/", r + "beta/", r + "link/"}));
  kvib::FreeBackups(list);
}

TEST(ScanBackups, ReadsBackupsBelowAnOddPath) {
  kit::ScopedTimeZone zone("JST-9");
  kit::BackupRoot root(true);
  kit::InfoPlist info;
  info.deviceName = "Phone";
  info.serialNumber = "SN1";
  info.lastBackupUnix = 1700000000;
  root.AddBackup("my backup #1?").WriteInfo(info);

  BackupEntry* list = kvib::ScanBackups();

  ASSERT_NE(list, nullptr);
  EXPECT_EQ(std::string(list->folder), root.root() + "my backup #1?/");
  EXPECT_STREQ(list->deviceName, "Phone");
  EXPECT_STREQ(list->lastBackupDate, "2023-11-15 07:13:20");
  EXPECT_EQ(list->next, nullptr);
  kvib::FreeBackups(list);
}

// Fills the entry as ScanBackups does, and fails for the folder "second" as
// the load of a manifest too large for the memory left fails: with no record
// loaded (that backup has no manifest at all).
void FillFailingForOne(BackupEntry* entry) {
  kvib::FillEntry(entry);
  if (strstr(entry->folder, "/second/") != nullptr) throw std::bad_alloc();
}

TEST(ScanBackups, ABackupThatFailsToLoadKeepsItsEntryAndHidesNoOther) {
  kit::BackupRoot root;
  kit::InfoPlist info;
  for (const char* name : {"first", "second", "third"}) {
    info.deviceName = name;
    kit::Backup& backup = root.AddBackup(name);
    backup.WriteInfo(info);
    if (strcmp(name, "second") != 0) kit::AddEveryKind(backup);
  }

  BackupEntry* list = kvib::ListBackups(kvib::ListBackupFolders(root.root()), FillFailingForOne);

  std::vector<std::string> names;
  std::vector<uint32_t> notes;
  for (BackupEntry* entry = list; entry != nullptr; entry = entry->next) {
    names.emplace_back(entry->deviceName);
    kvib::PlistPtr result(kvib::QueryKind(entry, KindNote));
    notes.push_back(result ? plist_array_get_size(result.get()) : 99);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "third"}));
  const uint32_t each = kit::EveryKindCounts::kNotes;
  EXPECT_EQ(notes, (std::vector<uint32_t>{each, 0, each}));  // the second as without a manifest
  kvib::FreeBackups(list);
}

}  // namespace
