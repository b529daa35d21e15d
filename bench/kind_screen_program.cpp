// The program of the data-kind screen's cases: its start on the large
// backup, its scan, and the moves that the cases share.
#include "kind_screen_program.h"

#include <wx/app.h>
#include <wx/weakref.h>

#include <algorithm>
#include <chrono>

#include "apptest/program_moves.h"
#include "domain/domain_ib.h"
#include "kv_ib.h"
#include "large_backup_fixture.h"
#include "util/task_counter.h"
#include "util/task_events.h"
#include "window/content/rw_recovery_list_window.h"
#include "window/main_app.h"

namespace bench::screen {

using app::MainFrameIDeviceBackup;
using app::RwRecoveryKindWindow;

namespace {

// The reader's service, bound before the first frame, which then leaves it
// bound for the cases' own reads of the large backup; it looks where the
// large backup lies.
void PrepareOnce() {
  if (app::DomainIB::Service() != nullptr) return;
  LargeBackup::Get();
  app::DomainIB::CreateService();
}

}  // namespace

bool Idle(MainFrameIDeviceBackup& frame) {
  return frame.kind_window()->pending_jobs() == 0 && frame.Tasks().Pending() == 0;
}

app::Device* LargeDevice(MainFrameIDeviceBackup& frame) {
  for (app::Device* device : frame.Backups()) {
    if (LargeBackup::Get().folder() == device->entry->folder) return device;
  }
  return nullptr;
}

void PressBack(RwRecoveryKindWindow& screen) { app::PressButton(screen, RwRecoveryKindWindow::ID_KIND_BACK); }

MainFrameIDeviceBackup* OpenFrame() {
  PrepareOnce();
  if (!app::MainApp::Start(*wxTheApp)) return nullptr;
  auto* frame = dynamic_cast<MainFrameIDeviceBackup*>(wxTheApp->GetTopWindow());
  PumpUntil([frame] { return frame->IsShownOnScreen(); });
  Pump();  // the list screen asks for the backups on its first idle event
  return frame;
}

void CloseFrame(MainFrameIDeviceBackup* frame) {
  wxWeakRef<MainFrameIDeviceBackup> alive(frame);
  app::PressClose(*frame);
  PumpUntil([&alive] { return !alive; });
  app::MainApp::Finish();
}

HandlerClock::HandlerClock(RwRecoveryKindWindow& screen) : screen_(screen) {
  Bind(wxEVT_THREAD, &HandlerClock::OnThread, this);
  screen.PushEventHandler(this);
}

HandlerClock::~HandlerClock() { screen_.PopEventHandler(); }

void HandlerClock::OnThread(wxThreadEvent& event) {
  const int id = event.GetId();
  const Clock::time_point start = Clock::now();
  GetNextHandler()->ProcessEvent(event);
  if (id == KindCallHistory) {
    screen_.Update();
    call_history_shown_ms_ = MillisecondsSince(start);
  } else if (id == app::ID_THUMB_BATCH) {
    batch_ms_.push_back(MillisecondsSince(start));
  }
}

void GapTimer::Notify() {
  const Clock::time_point now = Clock::now();
  if (ticks_++ > 0) longest_ms_ = std::max(longest_ms_, std::chrono::duration<double, std::milli>(now - last_).count());
  last_ = now;
}

ScanFigures Scan(MainFrameIDeviceBackup& frame, app::Device& device) {
  ScanFigures figures;
  HandlerClock clock(*frame.kind_window());
  GapTimer timer;
  const Clock::time_point start = Clock::now();
  app::ChooseBackup(frame, device);
  PumpUntil([&frame] { return Idle(frame); });
  figures.scan_ms = MillisecondsSince(start);
  timer.Stop();
  figures.longest_gap_ms = timer.longest_ms();
  figures.call_history_shown_ms = clock.call_history_shown_ms();
  return figures;
}

KindScene* KindScene::scene_ = nullptr;

KindScene* KindScene::Get() {
  if (scene_ == nullptr) scene_ = new KindScene();
  return scene_->device_ != nullptr ? scene_ : nullptr;
}

void KindScene::Release() {
  if (scene_ == nullptr) return;
  if (scene_->frame_ != nullptr) CloseFrame(scene_->frame_);
  delete scene_;
  scene_ = nullptr;
}

KindScene::KindScene() : frame_(OpenFrame()) {
  if (frame_ == nullptr) return;
  device_ = LargeDevice(*frame_);
  if (device_ != nullptr) first_ = Scan(*frame_, *device_);
}

double ShowMs(RwRecoveryKindWindow& screen, int kind) {
  const Clock::time_point start = Clock::now();
  app::SelectKind(screen, kind);
  PaintNow(screen);
  return MillisecondsSince(start);
}

double RepaintMs(RwRecoveryKindWindow& screen) {
  const Clock::time_point start = Clock::now();
  PaintNow(screen);
  return MillisecondsSince(start);
}

void ShowAgain(MainFrameIDeviceBackup& frame, app::Device& device) {
  PressBack(*frame.kind_window());
  app::ChooseBackup(frame, device);
  PumpUntil([&frame] { return Idle(frame); });
}

void HandOver(MainFrameIDeviceBackup& frame, app::Device& device) {
  app::RwRecoveryListWindow& list = *frame.list_window();
  list.Hide();
  static_cast<app::NolSubject&>(list).Notify(reinterpret_cast<intptr_t>(&device));
}

void ShowFresh(MainFrameIDeviceBackup& frame, app::Device& device) {
  PressBack(*frame.kind_window());
  HandOver(frame, device);
  PumpUntil([&frame] { return Idle(frame); });
}

}  // namespace bench::screen
