// Runs the C client against the built shared library over a backup root made
// by the kit, and compares what it prints.
#include <string>

#include <gtest/gtest.h>

#include "kit/backup_kit.h"
#include "kit/run_program.h"

namespace {

std::string Line(const std::string& name, const std::string& date, const std::string& serial,
                 const std::string& folder) {
  return name + "\t" + date + "\t" + serial + "\t" + folder + "\n";
}

TEST(CClient, ListsEveryBackupThroughTheSharedLibrary) {
  kit::ScopedTimeZone zone("JST-9");
  kit::BackupRoot root;
  kit::InfoPlist info;
  info.deviceName = "Ålice’s iPhone";
  info.serialNumber = "F2LXK0ABCDEF";
  info.lastBackupUnix = 1700000000;
  root.AddBackup("a-xml").WriteInfo(info, kit::PlistFormat::Xml);
  info.deviceName = "iPad";
  info.serialNumber = "DMPQ1234WXYZ";
  info.lastBackupUnix = 1600000000;
  root.AddBackup("b-binary").WriteInfo(info, kit::PlistFormat::Binary);
  root.AddBackup("c-missing");
  root.AddBackup("d-empty").WriteRaw("Info.plist", "");
  root.AddBackup("e-malformed").WriteRaw("Info.plist", "<?xml version=\"1.0\"?><plist><dict><key>");

  // Its standard error stays ours, so that what it complains about shows in the log.
  const kit::ProgramRun run = kit::RunProgram({KV_C_CLIENT, KV_IB_LIBRARY});

  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output,
            Line("Ålice’s iPhone", "2023-11-15 07:13:20", "F2LXK0ABCDEF", root.root() + "a-xml/") +
                Line("iPad", "2020-09-13 21:26:40", "DMPQ1234WXYZ", root.root() + "b-binary/") +
                Line("(null)", "(null)", "(null)", root.root() + "c-missing/") +
                Line("(null)", "(null)", "(null)", root.root() + "d-empty/") +
                Line("(null)", "1970-01-01 09:00:00", "(null)", root.root() + "e-malformed/"));
}

TEST(CClient, PrintsNothingWithoutBackups) {
  kit::BackupRoot root;
  const kit::ProgramRun run = kit::RunProgram({KV_C_CLIENT, KV_IB_LIBRARY});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "");
}

}  // namespace
