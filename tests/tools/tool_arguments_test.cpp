// The backup-writing tools as a user calls them: their usage for --help and
// -h, and a refusal that writes nothing for any other option, a missing or
// empty folder, or more than one argument.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/backup_kit.h"
#include "kit/run_program.h"

namespace {

const char* const kTools[] = {KV_MAKE_SAMPLE_BACKUP, KV_MAKE_LARGE_BACKUP};

struct ToolRun {
  int exitCode = -1;
  std::string output;
  std::string errors;
  std::vector<std::string> written;  // what the tool left in its working folder
};

// `tool` with `arguments`, started in an empty folder of its own.
ToolRun RunTool(const std::string& tool, const std::vector<std::string>& arguments) {
  const kit::TempDir cwd("tool cwd");
  const kit::TempDir logs("tool logs");
  const std::string errors = logs.path() + "/stderr";
  std::vector<std::string> command = {"sh", "-c", "cd \"$1\" && shift && exec \"$@\" 2>\"$0\"", errors, cwd.path(),
                                      tool};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const kit::ProgramRun run = kit::RunProgram(command);
  ToolRun result{run.exitCode, run.output, kit::ReadFile(errors), {}};
  for (const auto& entry : std::filesystem::directory_iterator(cwd.path())) {
    result.written.push_back(entry.path().filename());
  }
  return result;
}

TEST(ToolArguments, HelpPrintsTheUsageAndWritesNothing) {
  for (const char* tool : kTools) {
    for (const char* help : {"--help", "-h"}) {
      const ToolRun run = RunTool(tool, {help});
      EXPECT_EQ(run.exitCode, 0) << tool << " " << help;
      EXPECT_EQ(run.output.rfind(std::string("usage: ") + tool + " DIR\n", 0), 0u) << run.output;
      EXPECT_EQ(run.errors, "") << tool << " " << help;
      EXPECT_TRUE(run.written.empty()) << tool << " " << help;
    }
  }
}

TEST(ToolArguments, AnythingElseButOneFolderIsRefusedWithNothingWritten) {
  const std::vector<std::vector<std::string>> calls = {
      {"--version"}, {"-x"}, {"-"}, {"--"}, {"--help=all"}, {}, {""}, {"out", "more"}, {"--help", "out"}, {"out", "-h"},
  };
  for (const char* tool : kTools) {
    for (const std::vector<std::string>& arguments : calls) {
      const std::string call = arguments.empty() ? "(none)" : arguments.front();
      const ToolRun run = RunTool(tool, arguments);
      EXPECT_EQ(run.exitCode, 2) << tool << " " << call;
      EXPECT_EQ(run.output, "") << tool << " " << call;
      EXPECT_NE(run.errors.find(std::string("usage: ") + tool + " DIR\n"), std::string::npos) << run.errors;
      EXPECT_TRUE(run.written.empty()) << tool << " " << call;
    }
  }
  const ToolRun option = RunTool(KV_MAKE_SAMPLE_BACKUP, {"-x"});
  EXPECT_EQ(option.errors.rfind(std::string(KV_MAKE_SAMPLE_BACKUP) + ": unknown option -x\n", 0), 0u) << option.errors;
}

TEST(ToolArguments, AFolderThatLooksLikeAnOptionIsWrittenThroughItsPath) {
  const ToolRun run = RunTool(KV_MAKE_SAMPLE_BACKUP, {"./-samples"});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.written, std::vector<std::string>{"-samples"});
}

}  // namespace
