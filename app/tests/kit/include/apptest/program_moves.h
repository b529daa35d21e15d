// The user's moves on the program's main window, for the tests and the
// benchmark that drive it in-process: choosing a backup on the list,
// pressing a button, selecting a data kind, clicking a grid's cell, a key,
// and the title bar's close. Each sends the events that the user's click or
// key sends, to the windows it reaches; GUI thread only.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

namespace app {

class BvGrid;
class Device;
class MainFrameIDeviceBackup;
class RwRecoveryKindWindow;

// Selects the row of `device` on the backup list and presses Next; false,
// with nothing pressed, when the list is not shown or has no such row.
bool ChooseBackup(MainFrameIDeviceBackup& frame, const Device& device);

// Clicks the button of id `id` among the children of `window` (a screen's
// own id may be a button's too); false when there is none or it is
// disabled, which no click reaches.
bool PressButton(wxWindow& window, int id);

// Selects the kind's item in the data-kind screen's tree.
void SelectKind(RwRecoveryKindWindow& screen, int kind);

// Sends a mouse event of `type` at `pos` (client coordinates of `window`)
// to its handlers. As on wxGTK, the left button is down for a press and a
// double click and up for a release; for motion, enter and leave
// `leftHeld` says. `control` holds the Ctrl key. Each event comes a second
// of the display's clock after the one before, farther apart than the
// presses of a double click.
void SendMouse(wxWindow& window, wxEventType type, const wxPoint& pos = wxPoint(0, 0), bool leftHeld = false,
               bool control = false);
// SendMouse at `time`, in milliseconds of the display's clock.
void SendMouseAt(long time, wxWindow& window, wxEventType type, const wxPoint& pos = wxPoint(0, 0),
                 bool leftHeld = false, bool control = false);

// Sends a key press of `key` (a wxKeyCode) to the handlers of `window`, the
// one that has the focus, as wxGTK sends it there; `shift` holds Shift.
void SendKey(wxWindow& window, int key, bool shift = false);

// A press and its release in the middle of cell (row, col) of `grid`, where
// it is on the grid's cell window now.
void ClickCell(BvGrid& grid, int row, int col);

// The title bar's close button; the close request it queues is handled at
// once, as the event loop would handle it next.
void PressClose(MainFrameIDeviceBackup& frame);

}  // namespace app
