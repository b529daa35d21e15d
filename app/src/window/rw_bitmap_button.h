// The program's one push button: a borderless control that paints one of up
// to four images, chosen by the mouse, over the piece of its parent's skin
// that lies under it, and sends wxEVT_BUTTON with its id when clicked. The
// second press of a double click whose first click went to another button
// does nothing. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

#include <memory>

namespace app {

class RwBitmapButton : public wxControl {
 public:
  // The mouse states; the state painted selects the image.
  enum State {
    kNormal = 0,
    kCurrent = 1,   // the pointer is over the button
    kPressed = 2,   // the left button went down on it
    kReleased = 3,  // a click has just completed
    kLeft = 4,      // the pointer has left the enabled button
    kPressedLook = 5,  // the pressed image, set only from outside
    kDisabled = 6,
  };

  RwBitmapButton();
  RwBitmapButton(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxBORDER_NONE, const wxValidator& validator = wxDefaultValidator);
  ~RwBitmapButton() override;

  // Empties the image slots, then creates the control; false when it could
  // not be created.
  bool Create(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxBORDER_NONE, const wxValidator& validator = wxDefaultValidator);

  // The button owns each image it is given and frees the one it replaces; a
  // null image leaves the state to its fallback. None of them repaints.
  RwBitmapButton* SetNormalBitmap(std::unique_ptr<wxBitmap> bitmap);
  RwBitmapButton* SetPressedBitmap(std::unique_ptr<wxBitmap> bitmap);
  RwBitmapButton* SetCurrentBitmap(std::unique_ptr<wxBitmap> bitmap);
  RwBitmapButton* SetDisabledBitmap(std::unique_ptr<wxBitmap> bitmap);
  // Paints a copy of `piece` under the images from now on.
  RwBitmapButton* SetBackgroundBitmap(const wxBitmap& piece);

  // Normal when enabling, disabled when disabling, whatever the mouse does.
  bool Enable(bool enable = true) override;
  virtual bool Disable();
  // Fills the background with `colour` from now on, in place of the piece.
  bool SetBackgroundColour(const wxColour& colour) override;

  // While `fixed`, `state` is painted whatever the mouse does; clicks still
  // fire.
  void SetFixedState(bool fixed, int state);
  void SetState(int state);
  int GetState() const { return state_; }

  // The background, then the image of the painted state, at (0, 0).
  void Render(wxDC& dc);

 protected:
  wxSize DoGetBestSize() const override;

  virtual void OnEnter(wxMouseEvent& event);
  virtual void OnLeave(wxMouseEvent& event);
  virtual void OnLeftDown(wxMouseEvent& event);
  virtual void OnLeftDClick(wxMouseEvent& event);
  virtual void OnLeftUp(wxMouseEvent& event);
  // While the left button is held GTK grabs the pointer for the button and
  // sends it no leave or enter: they are told from the motion instead.
  void OnMotion(wxMouseEvent& event);

 private:
  void OnPaint(wxPaintEvent& event);
  void DrawBackground(wxDC& dc);
  void DrawState(wxDC& dc, int state);
  // The state's image, or the normal one when the state has none.
  void DrawBitmapOrNormal(wxDC& dc, const std::unique_ptr<wxBitmap>& image);
  // The new state on the screen before the handler returns.
  void ChangeState(int state, bool erase = true);
  bool Inside(const wxMouseEvent& event) const;
  // The press ends a double click whose first click went to another button:
  // that click may have put this button under the pointer.
  bool EndsDoubleClickElsewhere(const wxMouseEvent& event) const;
  // A press that the state machine takes; the click it may begin.
  void TakePress(const wxMouseEvent& event, bool erase);
  void SendClick();

  wxBitmap background_piece_;
  bool has_background_piece_ = false;
  std::unique_ptr<wxBitmap> normal_bitmap_;
  std::unique_ptr<wxBitmap> pressed_bitmap_;
  std::unique_ptr<wxBitmap> current_bitmap_;
  std::unique_ptr<wxBitmap> disabled_bitmap_;
  int state_ = kNormal;
  bool fixed_ = false;
  int fixed_state_ = kNormal;
  // When and where on the screen the last press taken came.
  long press_time_ = 0;
  wxPoint press_at_;

  wxDECLARE_DYNAMIC_CLASS(RwBitmapButton);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
