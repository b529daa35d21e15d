// Runs the C client against the built shared library over a backup root made
// by the kit, and compares what it prints.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/backup_kit.h"

extern char** environ;

namespace {

struct RunResult {
  int exitCode = -1;
  std::string output;
};

// The program's exit code and standard output; its environment is ours.
RunResult RunProgram(std::vector<std::string> args) {
  RunResult result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  char buffer[4096];
  ssize_t count = 0;
  while ((count = read(fds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, count);
  close(fds[0]);
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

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

  const RunResult run = RunProgram({KV_C_CLIENT, KV_IB_LIBRARY});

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
  const RunResult run = RunProgram({KV_C_CLIENT, KV_IB_LIBRARY});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "");
}

}  // namespace
