// Starting a program with posix_spawnp, reading its output and waiting for it.
#include "kit/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace kit {

namespace {

// One end of a pipe, closed at the end of its scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { Close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;

  int get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The child's file actions: stdout into the pipe, stderr as asked.
class SpawnActions {
 public:
  SpawnActions(int readEnd, int writeEnd, StandardError standardError) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_adddup2(&actions_, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions_, readEnd);
    posix_spawn_file_actions_addclose(&actions_, writeEnd);
    if (standardError == StandardError::Discard) {
      posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
  }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;

  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// Everything until end of file; a signal does not cut it short.
std::string ReadToEnd(int fd) {
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, size_t(got));
    } else if (got == 0 || errno != EINTR) {
      return text;
    }
  }
}

// The exit code of `child`, or -1 when it did not exit normally.
int WaitForExit(pid_t child) {
  int status = 0;
  pid_t waited = 0;
  do {
    waited = ::waitpid(child, &status, 0);
  } while (waited < 0 && errno == EINTR);
  return waited == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& command, StandardError standardError) {
  ProgramRun run;
  int ends[2];
  if (command.empty() || ::pipe(ends) != 0) return run;
  Fd readEnd(ends[0]);
  Fd writeEnd(ends[1]);
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  {
    const SpawnActions actions(readEnd.get(), writeEnd.get(), standardError);
    run.started = posix_spawnp(&child, argv[0], actions.get(), nullptr, argv.data(), environ) == 0;
  }
  // Our copy of the write end would keep the read below from ever ending.
  writeEnd.Close();
  if (!run.started) return run;
  run.output = ReadToEnd(readEnd.get());
  run.exitCode = WaitForExit(child);
  return run;
}

}  // namespace kit
