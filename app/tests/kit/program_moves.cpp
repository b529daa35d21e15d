// The user's moves: the events of the clicks and keys, sent where they go.
#include "apptest/program_moves.h"

#include <algorithm>
#include <vector>

#include "window/bv_grid.h"
#include "window/content/rw_recovery_kind_window.h"
#include "window/content/rw_recovery_list_window.h"
#include "window/main_frame_idevice_backup.h"
#include "window/title_window.h"

namespace app {

bool ChooseBackup(MainFrameIDeviceBackup& frame, const Device& device) {
  RwRecoveryListWindow& list = *frame.list_window();
  const std::vector<Device*>& backups = list.backups();
  const auto found = std::find(backups.begin(), backups.end(), &device);
  if (!list.IsShown() || found == backups.end()) return false;
  list.grid()->SelectRow(int(found - backups.begin()));
  return PressButton(list, RwRecoveryListWindow::ID_LIST_NEXT);
}

bool PressButton(wxWindow& window, int id) {
  for (wxWindow* child : window.GetChildren()) {
    if (child->GetId() != id) continue;
    if (!child->IsEnabled()) return false;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(child);
    child->ProcessWindowEvent(click);
    return true;
  }
  return false;
}

void SelectKind(RwRecoveryKindWindow& screen, int kind) { screen.tree()->SelectItem(screen.KindItem(kind), true); }

void SendMouse(wxWindow& window, wxEventType type, const wxPoint& pos, bool leftHeld, bool control) {
  static long clock = 0;
  clock += 1000;
  SendMouseAt(clock, window, type, pos, leftHeld, control);
}

void SendMouseAt(long time, wxWindow& window, wxEventType type, const wxPoint& pos, bool leftHeld, bool control) {
  wxMouseEvent event(type);
  event.SetTimestamp(time);
  event.SetEventObject(&window);
  event.SetId(window.GetId());
  event.SetPosition(pos);
  if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) leftHeld = true;
  if (type == wxEVT_LEFT_UP) leftHeld = false;
  event.SetLeftDown(leftHeld);
  event.SetControlDown(control);
  window.GetEventHandler()->ProcessEvent(event);
}

void SendKey(wxWindow& window, int key, bool shift) {
  wxKeyEvent event(wxEVT_KEY_DOWN);
  event.SetEventObject(&window);
  event.SetId(window.GetId());
  event.m_keyCode = key;
  event.SetShiftDown(shift);
  window.GetEventHandler()->ProcessEvent(event);
}

void ClickCell(BvGrid& grid, int row, int col) {
  const wxRect cell = grid.CellToRect(row, col);
  const wxPoint at = grid.CalcScrolledPosition(cell.GetPosition()) + wxPoint(cell.width / 2, cell.height / 2);
  SendMouse(*grid.GetGridWindow(), wxEVT_LEFT_DOWN, at);
  SendMouse(*grid.GetGridWindow(), wxEVT_LEFT_UP, at);
}

void PressClose(MainFrameIDeviceBackup& frame) {
  PressButton(*frame.title_window(), TitleWindow::ID_TITLE_CLOSE);
  frame.GetEventHandler()->ProcessPendingEvents();
}

}  // namespace app
