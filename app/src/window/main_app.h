// The application object: it prepares the resources and opens the main
// window, and frees what it made for the run when the event loop has ended.
#pragma once

#include <wx/app.h>

namespace app {

class MainApp : public wxApp {
 public:
  // The environment GTK needs, set before it starts: X11 for the shaped
  // window and its moves (XWayland serves on Wayland), a light theme for the
  // native parts of the skin unless the user chose one (GTK_THEME), and scroll
  // bars that are always shown unless the user chose overlay ones
  // (GTK_OVERLAY_SCROLLING).
  static void PrepareEnvironment();

  // Start-up on `app`: the image handlers, the options, the skin layout, the
  // main window made `app`'s top window and shown. False when the window
  // cannot be made: one line on standard error says why, and nothing made
  // is left.
  static bool Start(wxApp& app);
  // Frees what Start made for the whole run: the options.
  static void Finish();

  // Start on this application; the command line is not read.
  bool OnInit() override;
  // Finish; 0.
  int OnExit() override;
};

}  // namespace app
