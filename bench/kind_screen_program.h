// The program that the data-kind screen's cases drive: started in-process as
// it starts, on the large backup, which is chosen on its backup list and
// scanned, then driven as the user drives it. The cases share one program,
// since a process runs one at a time; a case that shows a backup of its own
// hands it to the screen and shows the large backup again when it is done.
#pragma once

#include <wx/event.h>
#include <wx/timer.h>

#include <vector>

#include "kind_screen_bench.h"
#include "window/content/rw_recovery_kind_window.h"
#include "window/main_frame_idevice_backup.h"

namespace bench::screen {

// No job of the screen and no task of the frame is pending.
bool Idle(app::MainFrameIDeviceBackup& frame);
// The Device of the large backup among the frame's.
app::Device* LargeDevice(app::MainFrameIDeviceBackup& frame);
void PressBack(app::RwRecoveryKindWindow& screen);

// The program started as it starts, its window shown and its backups listed;
// nullptr when it could not start.
app::MainFrameIDeviceBackup* OpenFrame();
// The title bar's close, once the frame has gone.
void CloseFrame(app::MainFrameIDeviceBackup* frame);

// In front of the screen's handler: the time the screen takes for each
// thread event of the kinds it watches, and a paint right after the first
// kind list, which shows Call History.
class HandlerClock : public wxEvtHandler {
 public:
  explicit HandlerClock(app::RwRecoveryKindWindow& screen);
  ~HandlerClock() override;

  double call_history_shown_ms() const { return call_history_shown_ms_; }
  const std::vector<double>& batch_ms() const { return batch_ms_; }

 private:
  void OnThread(wxThreadEvent& event);

  app::RwRecoveryKindWindow& screen_;
  double call_history_shown_ms_ = 0;
  std::vector<double> batch_ms_;
};

// The longest gap between the ticks of a 10 ms timer while it runs.
class GapTimer : public wxTimer {
 public:
  GapTimer() { Start(10); }
  void Notify() override;
  double longest_ms() const { return longest_ms_; }

 private:
  Clock::time_point last_;
  long ticks_ = 0;
  double longest_ms_ = 0;
};

struct ScanFigures {
  double scan_ms = 0;
  double longest_gap_ms = 0;
  double call_history_shown_ms = 0;
};

// The scan of the large backup through the screen, from choosing it on the
// list until every job has ended.
ScanFigures Scan(app::MainFrameIDeviceBackup& frame, app::Device& device);

// The program with the large backup scanned, for the cases after the scan.
class KindScene {
 public:
  // Started at the first call; nullptr when the large backup is missing.
  static KindScene* Get();
  static void Release();

  app::MainFrameIDeviceBackup& frame() { return *frame_; }
  app::RwRecoveryKindWindow& screen() { return *frame_->kind_window(); }
  app::Device& device() { return *device_; }
  // The first showing of Call History in the process, at the scan's first list.
  double first_call_history_ms() const { return first_.call_history_shown_ms; }

 private:
  KindScene();

  static KindScene* scene_;
  app::MainFrameIDeviceBackup* frame_;
  app::Device* device_ = nullptr;
  ScanFigures first_;
};

// Selection of `kind` to the screen painted.
double ShowMs(app::RwRecoveryKindWindow& screen, int kind);
// A plain repaint of the screen.
double RepaintMs(app::RwRecoveryKindWindow& screen);

// The screen showing `device` again from the start, through Back and the
// list: its photo grids empty.
void ShowAgain(app::MainFrameIDeviceBackup& frame, app::Device& device);
// Hands the screen `device`, which no row of the backup list shows, as Next
// hands it the chosen row's.
void HandOver(app::MainFrameIDeviceBackup& frame, app::Device& device);
// The screen showing `device` from the start, handed over after Back, once
// every job that this started has ended.
void ShowFresh(app::MainFrameIDeviceBackup& frame, app::Device& device);

}  // namespace bench::screen
