// The main window laid out: on one background panel the title bar, the
// tool bar, the backup list screen and the data-kind screen, placed by the
// skin layout on the theme's window picture and wired as each other's
// observers. The frame binds the backup reader's service for its lifetime
// and keeps the backups the list screen shows. GUI thread only.
#pragma once

#include <vector>

#include "domain/domain_ib.h"
#include "window/main_frame.h"

namespace app {

class RwRecoveryKindWindow;
class RwRecoveryListWindow;
class RwToolbar;
class TitleWindow;

// The window ids of the main window and its children.
enum MainWindowId {
  ID_MAIN_FRAME = 2000,
  ID_TITLE_WINDOW = 2001,
  ID_TOOL_WINDOW = 2003,
  ID_LIST_WINDOW = 0,
  ID_KIND_WINDOW = 1,
};

class MainFrameIDeviceBackup : public MainFrame {
 public:
  // The picture that sizes the window and that its pieces are cut from.
  static constexpr const char* kBackground = "image/base/bg.png";
  static constexpr const char* kKindBackground = "image/base/bg2.png";
  static constexpr double kCornerRadius = 5.4;

  // Binds the reader's service, unless one is bound already (a test's
  // stand-in), which stays its binder's.
  MainFrameIDeviceBackup();
  // Waits for the task threads, destroys the children (renderers point at
  // the Devices' photos), frees the backups, then the service it bound.
  ~MainFrameIDeviceBackup() override;

  // Lays the window out at the size of the theme's window picture, centred
  // on the screen, the list screen shown and the data-kind screen hidden;
  // the title is always the product's name. False, with no window made,
  // when the theme lacks the picture or the frame cannot be made.
  bool CreateFrame(int id, const wxString& title) override;
  // The rounded shape of a window of that size.
  void ApplyRoundedShape(int width, int height);

  std::vector<Device*> Backups() override;

  TitleWindow* title_window() const { return title_window_; }
  RwToolbar* tool_window() const { return tool_window_; }
  RwRecoveryListWindow* list_window() const { return list_window_; }
  RwRecoveryKindWindow* kind_window() const { return kind_window_; }

 private:
  void CreateChildren(wxWindow* panel, const wxBitmap& background);

  RwToolbar* tool_window_ = nullptr;
  TitleWindow* title_window_ = nullptr;
  RwRecoveryListWindow* list_window_ = nullptr;
  RwRecoveryKindWindow* kind_window_ = nullptr;
  bool binds_service_ = false;
  bool listed_ = false;
  DeviceList backups_;

  wxDECLARE_DYNAMIC_CLASS(MainFrameIDeviceBackup);
};

}  // namespace app
