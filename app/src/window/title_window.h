// The main window's own title bar, in place of the native caption that its
// shape cuts away: the title picture across the top of the window, which
// drags the window, and the close, minimize and setting buttons at its
// right end. The setting button opens the menu of Help, Support, Check for
// Update and About. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/menu.h>

#include <functional>
#include <memory>

namespace app {

class RwBitmapButton;

class TitleWindow : public wxControl {
 public:
  enum {
    ID_TITLE_CLOSE = 1,
    ID_TITLE_MINIMIZE = 2,
    ID_TITLE_SETTING = 5,  // also a menu command that opens the menu
    ID_MENU_HELP = 6,
    ID_MENU_SUPPORT = 9,
    ID_MENU_CHECK_UPDATE = 10,
    ID_MENU_ABOUT = 5014,
  };

  TitleWindow();
  // Gives the mouse back when a drag is on.
  ~TitleWindow() override;

  // As wide as the display and as high as `background`, which is tiled into
  // the title picture and not kept; the buttons stand at the right end of the
  // parent's width. False when the control could not be made.
  bool Create(const wxBitmap& background, wxWindow* parent, int id, const wxPoint& pos);

  // The setting menu: Help, Support, Check for Update and About, with a
  // separator between each two.
  static std::unique_ptr<wxMenu> CreateSettingMenu();

  void MoveMinimizeButton(int dx, int dy);
  void MoveCloseButton(int dx, int dy);

  // The title picture at (0, 0).
  void Render(wxDC& dc);

 protected:
  virtual void OnPaint(wxPaintEvent& event);
  // A drag of the window that holds the title bar, by the pointer's place on
  // the screen.
  virtual void OnLeftDown(wxMouseEvent& event);
  virtual void OnLeftUp(wxMouseEvent& event);
  virtual void OnMotion(wxMouseEvent& event);
  // Neither maximises nor restores.
  virtual void OnLeftDClick(wxMouseEvent& event);

 private:
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnClose(wxCommandEvent& event);
  void OnMinimize(wxCommandEvent& event);
  void ShowSettingMenu(wxCommandEvent& event);
  void OnMenuCommand(wxCommandEvent& event);
  void CheckUpdate();
  void ShowAbout();
  // The window the title bar belongs to.
  wxWindow* Frame() const;
  // `loop` inside the frame's modal guard; false when it did not run.
  bool RunModal(const std::function<void()>& loop);

  wxPoint drag_offset_;
  RwBitmapButton* setting_button_ = nullptr;
  RwBitmapButton* minimize_button_ = nullptr;
  RwBitmapButton* close_button_ = nullptr;
  wxBitmap title_bitmap_;
  bool checking_update_ = false;

  wxDECLARE_DYNAMIC_CLASS(TitleWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
