// The kit's program runner: the exit code, the whole standard output, and
// standard error kept apart from it.
#include <gtest/gtest.h>

#include <string>

#include "kit/run_program.h"

namespace {

TEST(KitRunProgram, GivesTheExitCodeAndEveryByteOfTheOutput) {
  // More than a pipe holds, so that the output is read while the program runs.
  const kit::ProgramRun run =
      kit::RunProgram({"sh", "-c", "head -c 200000 /dev/zero | tr '\\0' x; echo oops >&2; exit 3"},
                      kit::StandardError::Discard);
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.output, std::string(200000, 'x'));
}

TEST(KitRunProgram, AProgramThatCannotStartOrIsKilledHasNoExitCode) {
  const kit::ProgramRun missing = kit::RunProgram({"/nonexistent/program"});
  EXPECT_FALSE(missing.started);
  EXPECT_EQ(missing.exitCode, -1);
  const kit::ProgramRun killed = kit::RunProgram({"sh", "-c", "kill -9 $$"});
  EXPECT_TRUE(killed.started);
  EXPECT_EQ(killed.exitCode, -1);
}

}  // namespace
