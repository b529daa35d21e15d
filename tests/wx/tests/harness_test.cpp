// The harness itself: each kind of fault it watches for fails the running
// test, an announced dialog does not, and PumpUntil delivers what other
// threads queue.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <glib.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include <thread>

#include "wxtest/wx_test.h"

namespace {

// Provokes faults on purpose and expects them through GoogleTest's failure-catching macro; the
// remaining tests must finish without a recorded failure. The provoking calls are free functions
// because a statement given to EXPECT_NONFATAL_FAILURE cannot use a test's local variables.
void FailAssert() { wxFAIL_MSG("broken invariant"); }
void LogGtkCritical() { g_log("Gtk", G_LOG_LEVEL_CRITICAL, "gtk_widget_show: assertion failed"); }
int ShowUnexpectedBox() { return wxMessageDialog(nullptr, "Are you sure?", "Question").ShowModal(); }
bool WaitForNothing() { return wxtest::PumpUntil([] { return false; }, std::chrono::milliseconds(30)); }

TEST(Harness, FaultsFailTheRunningTest) {
  EXPECT_NONFATAL_FAILURE(FailAssert(), "broken invariant");
  EXPECT_NONFATAL_FAILURE(LogGtkCritical(), "Gtk-CRITICAL");
  // The outer check accepts exactly one failure, the dialog's own. An answer other than
  // wxID_CANCEL would make EXPECT_EQ add a second one and so fail the test.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ShowUnexpectedBox(), wxID_CANCEL), "unexpected modal dialog \"Question: Are you sure?\"");
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(WaitForNothing()), "still false");
}

TEST(Harness, AnnouncedDialogPasses) {
  int answer = 0;
  wxTEST_DIALOG(answer = wxMessageBox("Saved."), wxExpectModal<wxMessageDialog>(wxOK));
  EXPECT_EQ(answer, wxOK);
}

TEST(Harness, PumpUntilDeliversEventsQueuedByOtherThreads) {
  wxEvtHandler handler;
  int delivered = 0;
  handler.Bind(wxEVT_THREAD, [&delivered](wxThreadEvent& event) { delivered += event.GetInt(); });
  std::thread worker([&handler] {
    for (int i = 0; i < 3; ++i) {
      auto* event = new wxThreadEvent();
      event->SetInt(1);
      // The handler takes ownership of the event; the worker must not touch it afterwards.
      handler.QueueEvent(event);
    }
  });
  // After the join all three events are queued. The bound lambda runs on this thread, inside
  // PumpUntil, so delivered needs no lock and reaches 1 + 1 + 1 = 3.
  worker.join();
  EXPECT_TRUE(wxtest::PumpUntil([&delivered] { return delivered == 3; }));
}

TEST(Harness, WindowsShowOnTheDisplay) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Harness", wxDefaultPosition, wxSize(320, 200));
  new wxStaticText(frame, wxID_ANY, "Liberation Sans text");
  frame->Show();
  EXPECT_TRUE(wxtest::PumpUntil([frame] { return frame->IsShownOnScreen() && frame->GetClientSize().x > 0; }));
  // Destroy defers the deletion of a top-level window to idle time, which Pump then provides
  // before the test ends.
  frame->Destroy();
  wxtest::Pump();
}

}  // namespace
