// TitleWindow: the title picture, its buttons, the drag and the menu.
#include "window/title_window.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/toplevel.h>

#include <cstdio>

#include "domain/domain_option.h"
#include "util/image_util.h"
#include "window/about_dialog.h"
#include "window/option_pages.h"
#include "window/rw_bitmap_button.h"
#include "window/rw_window_move.h"
#include "window/skin_button.h"
#include "window/window_host.h"

namespace app {
namespace {

// Builds the title bar from a tiled picture and three skin buttons, and turns clicks, menu
// commands and mouse drags into actions on the top-level window. Create must succeed before the
// buttons are used. Drag events go to RwWindowMove, with drag_offset_ carrying the state between
// them. The menu, the update check and the About box run through RunModal, which hands them to the
// WindowHost when there is one.
constexpr ButtonImages kSettingImages = {"image/titlebar/setting-normal.png", "image/titlebar/setting-current.png",
                                         "image/titlebar/setting-pressed.png"};
constexpr const char* kAboutBackground = "image/dialog/dialog_bg.png";

// Places a button so that its right edge lies at `right`, at y 0.
std::function<wxPoint(const wxSize&)> LeftOf(int right) {
  // The size is known only once the button's images are loaded, so the position is left as a
  // function of it: with `right` 800 and a button 30 wide, x is 770.
  return [right](const wxSize& size) { return wxPoint(right - size.x, 0); };
}

void MoveBy(wxWindow* window, int dx, int dy) { window->Move(window->GetPosition() + wxPoint(dx, dy)); }

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TitleWindow, wxControl);

// Button clicks are command events, which propagate from the child buttons up to this window. The
// setting id is listed under both EVT_BUTTON and EVT_MENU, so a click and a menu command open the
// same menu.
wxBEGIN_EVENT_TABLE(TitleWindow, wxControl)
  EVT_PAINT(TitleWindow::OnPaint)
  EVT_BUTTON(TitleWindow::ID_TITLE_CLOSE, TitleWindow::OnClose)
  EVT_BUTTON(TitleWindow::ID_TITLE_MINIMIZE, TitleWindow::OnMinimize)
  EVT_BUTTON(TitleWindow::ID_TITLE_SETTING, TitleWindow::ShowSettingMenu)
  EVT_MENU(TitleWindow::ID_TITLE_SETTING, TitleWindow::ShowSettingMenu)
  EVT_MENU(TitleWindow::ID_MENU_HELP, TitleWindow::OnMenuCommand)
  EVT_MENU(TitleWindow::ID_MENU_SUPPORT, TitleWindow::OnMenuCommand)
  EVT_MENU(TitleWindow::ID_MENU_CHECK_UPDATE, TitleWindow::OnMenuCommand)
  EVT_MENU(TitleWindow::ID_MENU_ABOUT, TitleWindow::OnMenuCommand)
  EVT_LEFT_DOWN(TitleWindow::OnLeftDown)
  EVT_LEFT_UP(TitleWindow::OnLeftUp)
  EVT_MOTION(TitleWindow::OnMotion)
  EVT_LEFT_DCLICK(TitleWindow::OnLeftDClick)
  EVT_MOUSE_CAPTURE_LOST(TitleWindow::OnCaptureLost)
wxEND_EVENT_TABLE()

TitleWindow::TitleWindow() = default;

TitleWindow::~TitleWindow() { RwWindowMove::ReleaseCapture(this); }

bool TitleWindow::Create(const wxBitmap& background, wxWindow* parent, int id, const wxPoint& pos) {
  if (!wxControl::Create(parent, id, pos, wxDefaultSize, wxBORDER_NONE, wxDefaultValidator, wxControlNameStr)) {
    return false;
  }
  // The width comes from the display rather than the parent, so the picture still covers the bar
  // if the window grows.
  const wxSize size(wxGetDisplaySize().x, ImageUtil::SizeOf(background).y);
  SetSize(AtLeastOnePixel(size));
  // Only the control is forced up to one pixel. With an empty background title_bitmap_ stays
  // invalid, and Render then draws nothing.
  if (size.x > 0 && size.y > 0) {
    title_bitmap_ = wxBitmap(size);
    ImageUtil::TileBitmap(title_bitmap_, background);
  }
  // Against the parent's width: the title bar runs on past the window's edge.
  close_button_ = NewSkinButton(this, ID_TITLE_CLOSE, kCloseButtonImages, LeftOf(parent->GetSize().x), title_bitmap_);
  // Each button is placed from the left edge of the one before it, so the order of creation
  // matters. The 1 leaves a one-pixel gap: with the close button at x 770, the minimize button's
  // right edge lies at 769.
  minimize_button_ = NewSkinButton(this, ID_TITLE_MINIMIZE, kMinimizeButtonImages,
                                   LeftOf(close_button_->GetPosition().x - 1), title_bitmap_);
  setting_button_ = NewSkinButton(this, ID_TITLE_SETTING, kSettingImages, LeftOf(minimize_button_->GetPosition().x - 1),
                                  title_bitmap_);
  return true;
}

// Each command id needs an EVT_MENU entry in the event table and a case in OnMenuCommand; an item
// added here without them does nothing when chosen. The caller owns the menu.
std::unique_ptr<wxMenu> TitleWindow::CreateSettingMenu() {
  auto menu = std::make_unique<wxMenu>(0);
  menu->Append(ID_MENU_HELP, "Help", wxString(), wxITEM_NORMAL);
  menu->AppendSeparator();
  menu->Append(ID_MENU_SUPPORT, "Support", wxString(), wxITEM_NORMAL);
  menu->AppendSeparator();
  menu->Append(ID_MENU_CHECK_UPDATE, "Check for Update", wxString(), wxITEM_NORMAL);
  menu->AppendSeparator();
  menu->Append(ID_MENU_ABOUT, "About", wxString(), wxITEM_NORMAL);
  return menu;
}

// Moves relative to the present position and leaves the other buttons where they are. The button
// pointer is null until Create has made the button.
void TitleWindow::MoveMinimizeButton(int dx, int dy) { MoveBy(minimize_button_, dx, dy); }

void TitleWindow::MoveCloseButton(int dx, int dy) { MoveBy(close_button_, dx, dy); }

void TitleWindow::Render(wxDC& dc) {
  if (title_bitmap_.IsOk()) dc.DrawBitmap(title_bitmap_, 0, 0, false);
}

void TitleWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

// The const_cast is there because wxGetTopLevelParent takes a non-const window; nothing is changed
// through it here.
wxWindow* TitleWindow::Frame() const { return wxGetTopLevelParent(const_cast<TitleWindow*>(this)); }

void TitleWindow::OnLeftDown(wxMouseEvent& event) { RwWindowMove::OnLeftDown(Frame(), this, event, &drag_offset_); }

void TitleWindow::OnLeftUp(wxMouseEvent& event) { RwWindowMove::OnLeftUp(Frame(), this, event, &drag_offset_); }

void TitleWindow::OnMotion(wxMouseEvent& event) { RwWindowMove::OnMotion(Frame(), this, event, &drag_offset_); }

// The event is not skipped, so the double click ends here and gets no default handling.
void TitleWindow::OnLeftDClick(wxMouseEvent&) {}

// wxWidgets requires a window that captures the mouse to handle the loss of that capture, which
// can come without a button release.
void TitleWindow::OnCaptureLost(wxMouseCaptureLostEvent&) { RwWindowMove::OnCaptureLost(); }

// Queued: the frame closes after the click has returned.
void TitleWindow::OnClose(wxCommandEvent&) {
  // QueueEvent takes ownership of the event, so it must be allocated with new and not deleted
  // here.
  Frame()->GetEventHandler()->QueueEvent(new wxCloseEvent(wxEVT_CLOSE_WINDOW, 0));
}

void TitleWindow::OnMinimize(wxCommandEvent&) {
  // The cast gives null when the outermost parent is not a wxTopLevelWindow, and the click then
  // has no effect.
  if (auto* frame = wxDynamicCast(Frame(), wxTopLevelWindow)) frame->Iconize(true);
}

// A chosen item arrives as a menu command while the menu's loop still runs.
void TitleWindow::ShowSettingMenu(wxCommandEvent&) {
  std::unique_ptr<wxMenu> menu = CreateSettingMenu();
  // PopupMenu blocks until the menu is dismissed, so the local pointer keeps the menu alive for
  // the whole loop. If the host refuses to run the loop, the menu is freed unshown.
  RunModal([this, &menu] { PopupMenu(menu.get(), wxDefaultPosition); });
}

void TitleWindow::OnMenuCommand(wxCommandEvent& event) {
  switch (event.GetId()) {
    case ID_MENU_HELP:
      OpenOptionPage(&DomainOption::GetHelpUrl);
      return;
    case ID_MENU_SUPPORT:
      OpenOptionPage(&DomainOption::GetSupportUrl);
      return;
    case ID_MENU_CHECK_UPDATE:
      CheckUpdate();
      return;
    case ID_MENU_ABOUT:
      ShowAbout();
      return;
    default:
      return;
  }
}

// The fetch may run the event loop while it waits: a second check must not
// start inside the first.
void TitleWindow::CheckUpdate() {
  if (checking_update_ || theDomainOption == nullptr) return;
  checking_update_ = true;
  // The result is ignored on purpose of the flag: whether or not the host ran the check,
  // checking_update_ is cleared next and a later request can start.
  RunModal([] { theDomainOption->CheckUpdate(); });
  checking_update_ = false;
}

void TitleWindow::ShowAbout() {
  // Declared before the dialog, so that it outlives it.
  std::unique_ptr<wxBitmap> background = ImageUtil::LoadSkinBitmap(kAboutBackground, wxBITMAP_TYPE_PNG);
  if (background == nullptr) {
    std::fprintf(stderr, "backupbrowser: no About box: the theme has no %s\n", kAboutBackground);
    return;
  }
  AboutDialog dialog;
  // The dialog gets a plain pointer to the bitmap, which this function still owns.
  if (!dialog.Create(background.get(), Frame(), wxID_ANY, wxString(), wxDefaultPosition)) return;
  dialog.Centre(wxBOTH);
  RunModal([&dialog] { dialog.ShowModal(); });
}

// Without a WindowHost above this window there is no guard to ask, so the loop runs directly and
// counts as run.
bool TitleWindow::RunModal(const std::function<void()>& loop) {
  WindowHost* host = WindowHost::Of(this);
  if (host != nullptr) return host->RunModal(loop);
  loop();
  return true;
}

}  // namespace app
