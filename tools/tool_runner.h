// The frame that the backup-writing tools share: `program DIR` and its usage,
// the backup root below DIR, the refusal to write over a backup, and the
// report.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tools {

// Fills the backup root (ending with '/') and returns lines that say what it wrote.
using WriteBackups = std::function<std::vector<std::string>(const std::string& root)>;

// Runs a tool called as `program DIR`: makes DIR/Apple Computer/MobileSync/Backup/,
// refuses (before writing anything) when one of `folders` is already there,
// calls `write`, and prints its lines and each folder with its file count and
// size. `program --help` (or -h) prints the usage. Returns the exit code: 0,
// 1 on a failure (said on standard error), 2 for a wrong call (any other
// argument beginning with '-' among them), which writes nothing.
int RunBackupTool(int argc, char** argv, const std::vector<std::string>& folders, const WriteBackups& write);

}  // namespace tools
