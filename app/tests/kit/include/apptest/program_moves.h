// The user's moves on the program's main window, for the tests and the
// benchmark that drive it in-process: choosing a backup on the list,
// pressing a button, selecting a data kind, and the title bar's close. Each
// sends the events that the user's click sends, to the windows the click
// reaches; GUI thread only.
#pragma once

#include <wx/window.h>

namespace app {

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

// The title bar's close button; the close request it queues is handled at
// once, as the event loop would handle it next.
void PressClose(MainFrameIDeviceBackup& frame);

}  // namespace app
