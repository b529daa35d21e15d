// The GUI test harness: every test program built with kv_add_wx_gtest runs
// its tests inside a wxWidgets application on the run's Xvfb display, with
// HOME and the XDG folders in a temporary folder. A wx assert, a Gtk-CRITICAL
// message or a modal dialog that the test did not announce with
// wxTEST_DIALOG fails the running test.
#pragma once

#include <wx/string.h>

#include <chrono>
#include <functional>
#include <ostream>

namespace wxtest {

// Handles pending events and idle work until `done` holds. After `timeout`
// the test fails and false is returned; the timeout never passes a test.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Handles what is pending now: queued events, then idle work.
void Pump();

}  // namespace wxtest

// GoogleTest shows a wxString as its text (found by argument-dependent lookup).
inline void PrintTo(const wxString& text, std::ostream* out) { *out << '"' << text.utf8_str() << '"'; }
