// Temporary folders, environment variables and time zones held for a scope.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "kit/backup_kit.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

std::string TempBase() {
  const char* tmp = std::getenv("TMPDIR");
  return (tmp != nullptr && *tmp != '\0') ? tmp : "/tmp";
}

const char* CheckedPosixZone(const char* zone) {
  // TZ=":Area/City" or "Area/City" reads a zone file; a missing one gives UTC
  // without a word, and a test would pass for the wrong reason.
  if (zone == nullptr || *zone == ':' || std::strchr(zone, '/') != nullptr) {
    throw std::invalid_argument(std::string("ScopedTimeZone needs a POSIX zone string such as \"JST-9\", not \"") +
                                (zone != nullptr ? zone : "(null)") + "\"");
  }
  return zone;
}

}  // namespace

TempDir::TempDir(const std::string& name) {
  std::string pattern = fs::absolute(TempBase()).string() + "/" + name + "-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  path_ = buffer.data();
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  if (const char* old = std::getenv(name)) old_ = old;
  int rc = value != nullptr ? setenv(name, value, 1) : unsetenv(name);
  if (rc != 0) throw std::system_error(errno, std::generic_category(), "setenv " + name_);
}

ScopedEnv::~ScopedEnv() {
  if (old_) {
    setenv(name_.c_str(), old_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

ScopedTimeZone::ScopedTimeZone(const char* posixZone) : env_("TZ", CheckedPosixZone(posixZone)) { tzset(); }

ScopedTimeZone::~ScopedTimeZone() = default;

ScopedTimeZone::Retzset::~Retzset() { tzset(); }

}  // namespace kit
