// RwBitmapButton: the mouse-state machine, its painting and the click.
#include "window/rw_bitmap_button.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/weakref.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace app {
namespace {

// The press that began the last click of any button.
struct Click {
  bool made = false;
  wxWeakRef<wxWindow> button;  // NULL once that button is gone
  long time = 0;
  wxPoint at;
};

Click& LastClick() {
  static Click click;
  return click;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(RwBitmapButton, wxControl);

wxBEGIN_EVENT_TABLE(RwBitmapButton, wxControl)
  EVT_PAINT(RwBitmapButton::OnPaint)
  EVT_ENTER_WINDOW(RwBitmapButton::OnEnter)
  EVT_LEAVE_WINDOW(RwBitmapButton::OnLeave)
  EVT_LEFT_DOWN(RwBitmapButton::OnLeftDown)
  EVT_LEFT_DCLICK(RwBitmapButton::OnLeftDClick)
  EVT_LEFT_UP(RwBitmapButton::OnLeftUp)
  EVT_MOTION(RwBitmapButton::OnMotion)
wxEND_EVENT_TABLE()

RwBitmapButton::RwBitmapButton() = default;

RwBitmapButton::RwBitmapButton(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
                               const wxValidator& validator) {
  Create(parent, id, pos, size, style, validator);
}

RwBitmapButton::~RwBitmapButton() = default;

bool RwBitmapButton::Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
                            const wxValidator& validator) {
  normal_bitmap_.reset();
  pressed_bitmap_.reset();
  current_bitmap_.reset();
  disabled_bitmap_.reset();
  if (!wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr)) return false;
  has_background_piece_ = false;
  fixed_ = false;
  fixed_state_ = kNormal;
  return true;
}

RwBitmapButton* RwBitmapButton::SetNormalBitmap(std::unique_ptr<wxBitmap> bitmap) {
  normal_bitmap_ = std::move(bitmap);
  return this;
}

RwBitmapButton* RwBitmapButton::SetPressedBitmap(std::unique_ptr<wxBitmap> bitmap) {
  pressed_bitmap_ = std::move(bitmap);
  return this;
}

RwBitmapButton* RwBitmapButton::SetCurrentBitmap(std::unique_ptr<wxBitmap> bitmap) {
  current_bitmap_ = std::move(bitmap);
  return this;
}

RwBitmapButton* RwBitmapButton::SetDisabledBitmap(std::unique_ptr<wxBitmap> bitmap) {
  disabled_bitmap_ = std::move(bitmap);
  return this;
}

RwBitmapButton* RwBitmapButton::SetBackgroundBitmap(const wxBitmap& piece) {
  has_background_piece_ = true;
  background_piece_ = piece;
  return this;
}

bool RwBitmapButton::Enable(bool enable) {
  ChangeState(enable ? kNormal : kDisabled, false);
  return wxControl::Enable(enable);
}

bool RwBitmapButton::Disable() { return Enable(false); }

bool RwBitmapButton::SetBackgroundColour(const wxColour& colour) {
  has_background_piece_ = false;
  return wxControl::SetBackgroundColour(colour);
}

void RwBitmapButton::SetFixedState(bool fixed, int state) {
  fixed_ = fixed;
  fixed_state_ = state;
  Refresh(true);
  Update();
}

void RwBitmapButton::SetState(int state) { ChangeState(state); }

wxSize RwBitmapButton::DoGetBestSize() const { return GetSize(); }

void RwBitmapButton::Render(wxDC& dc) {
  DrawBackground(dc);
  DrawState(dc, fixed_ ? fixed_state_ : state_);
}

void RwBitmapButton::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

void RwBitmapButton::DrawBackground(wxDC& dc) {
  if (has_background_piece_) {
    if (background_piece_.IsOk()) dc.DrawBitmap(background_piece_, 0, 0, true);
    return;
  }
  const wxColour colour = GetBackgroundColour();
  dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
  dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
  dc.DrawRectangle(wxPoint(0, 0), GetSize());
}

void RwBitmapButton::DrawState(wxDC& dc, int state) {
  switch (state) {
    case kCurrent:
      if (current_bitmap_ != nullptr && current_bitmap_->IsOk()) {
        dc.DrawBitmap(*current_bitmap_, 0, 0, true);
      } else {
        // Without a hover image the button shows where it is by a frame.
        dc.SetPen(*wxRED_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(wxPoint(0, 0), DoGetBestSize());
      }
      return;
    case kPressed:
    case kPressedLook:
      DrawBitmapOrNormal(dc, pressed_bitmap_);
      return;
    case kDisabled:
      DrawBitmapOrNormal(dc, disabled_bitmap_);
      return;
    default:
      DrawBitmapOrNormal(dc, normal_bitmap_);
      return;
  }
}

void RwBitmapButton::DrawBitmapOrNormal(wxDC& dc, const std::unique_ptr<wxBitmap>& image) {
  const wxBitmap* drawn = image != nullptr && image->IsOk() ? image.get() : normal_bitmap_.get();
  if (drawn != nullptr && drawn->IsOk()) dc.DrawBitmap(*drawn, 0, 0, true);
}

void RwBitmapButton::ChangeState(int state, bool erase) {
  state_ = state;
  Refresh(erase);
  Update();
}

bool RwBitmapButton::Inside(const wxMouseEvent& event) const {
  return wxRect(GetClientSize()).Contains(event.GetPosition());
}

void RwBitmapButton::OnEnter(wxMouseEvent&) { ChangeState(kCurrent); }

void RwBitmapButton::OnLeave(wxMouseEvent&) {
  if (IsEnabled()) ChangeState(kLeft);
}

bool RwBitmapButton::EndsDoubleClickElsewhere(const wxMouseEvent& event) const {
  const Click& last = LastClick();
  if (!last.made || last.button == this) return false;
  // GTK's own rule: within its double-click time of the first press, and
  // within its distance of it (the metric is the box, twice the distance).
  const int interval = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC, this);
  const int reach = wxSystemSettings::GetMetric(wxSYS_DCLICK_X, this) / 2;
  // The display's clock, in milliseconds, runs round in 32 bits.
  const uint32_t since = uint32_t(event.GetTimestamp()) - uint32_t(last.time);
  const wxPoint at = ClientToScreen(event.GetPosition());
  return interval > 0 && since < uint32_t(interval) && std::abs(at.x - last.at.x) <= reach &&
         std::abs(at.y - last.at.y) <= reach;
}

void RwBitmapButton::TakePress(const wxMouseEvent& event, bool erase) {
  if (EndsDoubleClickElsewhere(event)) return;
  press_time_ = event.GetTimestamp();
  press_at_ = ClientToScreen(event.GetPosition());
  ChangeState(kPressed, erase);
}

void RwBitmapButton::OnLeftDown(wxMouseEvent& event) { TakePress(event, true); }

void RwBitmapButton::OnLeftDClick(wxMouseEvent& event) { TakePress(event, false); }

void RwBitmapButton::OnMotion(wxMouseEvent& event) {
  if (!event.LeftIsDown()) return;
  const bool inside = Inside(event);
  if (state_ == kPressed && !inside) OnLeave(event);
  else if (state_ == kLeft && inside) OnEnter(event);
}

void RwBitmapButton::OnLeftUp(wxMouseEvent& event) {
  if (state_ != kPressed) return;
  // Under the press's grab the release arrives here wherever it happens.
  if (!Inside(event)) {
    OnLeave(event);
    return;
  }
  ChangeState(kReleased);
  LastClick() = {true, this, press_time_, press_at_};
  // The handler may destroy the button: nothing may follow.
  SendClick();
}

void RwBitmapButton::SendClick() {
  wxCommandEvent click(wxEVT_BUTTON, GetId());
  click.SetEventObject(this);
  GetEventHandler()->ProcessEvent(click);
}

}  // namespace app
