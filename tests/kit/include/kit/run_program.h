// Running a program to its end and keeping what it printed on standard output.
#pragma once

#include <string>
#include <vector>

namespace kit {

// Where the program's standard error goes.
enum class StandardError { Inherit, Discard };

struct ProgramRun {
  bool started = false;  // whether the program could be started at all
  int exitCode = -1;     // its exit code; -1 when it did not start or exit normally
  std::string output;    // what it wrote on standard output
};

// Runs `command` (command[0] searched on PATH unless it holds a '/') with our
// environment, reads its standard output to the end and waits for it.
ProgramRun RunProgram(const std::vector<std::string>& command, StandardError standardError = StandardError::Inherit);

}  // namespace kit
