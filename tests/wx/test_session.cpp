// TestSession: the environment of a GUI test program.
#include "test_session.h"

#include <X11/Xlib.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "kit/backup_kit.h"

namespace wxtest {
namespace {

void Set(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

std::string MakeFolder(const std::string& path, mode_t mode) {
  mkdir(path.c_str(), mode);
  return path;
}

// Whether the X server of DISPLAY takes a connection within a few seconds.
// A server under load may turn one down for a moment; GTK would then fail
// to start the whole test program.
bool DisplayAnswers() {
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (Display* display = XOpenDisplay(nullptr)) {
      XCloseDisplay(display);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

}  // namespace

TestSession::TestSession() {
  // X11 for shaped windows; a fixed theme and in-memory settings so that the
  // user's desktop never shows through; scroll bars beside the contents, as
  // the program has them; no accessibility bus to wait for.
  Set("GDK_BACKEND", "x11");
  Set("GTK_THEME", "Adwaita");
  Set("GTK_OVERLAY_SCROLLING", "0");
  Set("GSETTINGS_BACKEND", "memory");
  Set("NO_AT_BRIDGE", "1");
  UseTemporaryHome();
  UseRunDisplay();
}

TestSession::~TestSession() = default;

void TestSession::UseTemporaryHome() {
  home_ = std::make_unique<kit::TempDir>("wxtest-home");
  const std::string& root = home_->path();
  Set("HOME", MakeFolder(root + "/home", 0755));
  Set("XDG_CONFIG_HOME", MakeFolder(root + "/config", 0755));
  Set("XDG_DATA_HOME", MakeFolder(root + "/data", 0755));
  Set("XDG_CACHE_HOME", MakeFolder(root + "/cache", 0755));
  Set("XDG_STATE_HOME", MakeFolder(root + "/state", 0755));
  Set("XDG_RUNTIME_DIR", MakeFolder(root + "/runtime", 0700));
}

// The run's Xvfb writes its display number into the file that
// KV_DISPLAY_FILE names; without that variable the DISPLAY given is used.
void TestSession::UseRunDisplay() {
  const char* file = std::getenv("KV_DISPLAY_FILE");
  if (file == nullptr || *file == '\0') {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') error_ = "neither KV_DISPLAY_FILE nor DISPLAY is set";
    return;
  }
  std::ifstream in(file);
  std::string number;
  if (!(in >> number)) {
    error_ = std::string("no display number in ") + file + " (is the Xvfb fixture running?)";
    return;
  }
  Set("DISPLAY", ":" + number);
  if (!DisplayAnswers()) error_ = "the X server of display :" + number + " takes no connection";
}

}  // namespace wxtest
