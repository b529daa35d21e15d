// The data-kind screen: the second screen of the main window, where the
// data of the backup chosen on the list screen is shown. For now it only
// takes the backup, shows itself and paints its background. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

#include <cstdint>

#include "util/nol_observer.h"
#include "util/nol_subject.h"

namespace app {

class RwRecoveryKindWindow : public wxControl, public NolObserver, public NolSubject {
 public:
  RwRecoveryKindWindow();
  ~RwRecoveryKindWindow() override;

  // The screen, borderless whatever `style` says, on `background` (its piece
  // of the window's second picture), which it owns from here on; false when
  // the control could not be made.
  bool Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
              const wxValidator& validator);

  using wxControl::Update;
  // Shows the screen on the backup `device` (a Device*) that the list
  // screen chose.
  void Update(NolSubject* subject, intptr_t device) override;

  // The background at (0, 0).
  void Render(wxDC& dc);

 private:
  void OnPaint(wxPaintEvent& event);

  wxBitmap* background_ = nullptr;

  wxDECLARE_DYNAMIC_CLASS(RwRecoveryKindWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
