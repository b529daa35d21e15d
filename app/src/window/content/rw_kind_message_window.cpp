// RwKindMessageWindow: the layout once per conversation, in the view's font,
// and a paint handler that draws what the update region reaches.
#include "window/content/rw_kind_message_window.h"

#include <wx/dcclient.h>

#include "util/image_util.h"
#include "window/content/chat_paint.h"
#include "window/text_measure.h"

namespace app {

namespace {

// GTK scrolls three scroll units a notch, which at one pixel a unit is
// three pixels; a notch scrolls three text lines instead.
constexpr int kWheelLines = 3;
constexpr int kWheelDelta = 120;  // of one notch, where the event gives none
constexpr int kFirstVirtualHeight = 800;

std::unique_ptr<wxBitmap> LoadPicture(const char* name) {
  return ImageUtil::LoadSkinBitmap(wxString("image/content/message/") + name + ".png", wxBITMAP_TYPE_PNG);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(RwKindMessageWindow, wxWindow);

wxBEGIN_EVENT_TABLE(RwKindMessageWindow, wxWindow)
  EVT_PAINT(RwKindMessageWindow::OnPaint)
  EVT_MOUSEWHEEL(RwKindMessageWindow::OnMouseWheel)
wxEND_EVENT_TABLE()

RwKindMessageWindow::RwKindMessageWindow(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size) {
  Create(parent, id, pos, size);
}

RwKindMessageWindow::~RwKindMessageWindow() = default;

bool RwKindMessageWindow::Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size) {
  if (!wxScrolled<wxWindow>::Create(parent, id, pos, size, wxScrolledWindowStyle, wxPanelNameStr)) return false;
  SetScrollRate(1, 1);
  SetVirtualSize(chat::kViewWidth, kFirstVirtualHeight);
  SetBackgroundColour(*wxWHITE);
  ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_DEFAULT);
  LoadPictures();
  line_height_ = TextMeter(GetFont()).LineHeight();
  return true;
}

void RwKindMessageWindow::LoadPictures() {
  incoming_bottom_ = LoadPicture("incoming_bottom");
  incoming_center_ = LoadPicture("incoming_center");
  incoming_top_ = LoadPicture("incoming_top");
  outgoing_bottom_ = LoadPicture("outgoing_bottom");
  outgoing_center_ = LoadPicture("outgoing_center");
  outgoing_top_ = LoadPicture("outgoing_top");
}

BubbleTheme RwKindMessageWindow::Theme() const {
  BubbleTheme theme;
  theme.incoming = {incoming_top_.get(), incoming_center_.get(), incoming_bottom_.get()};
  theme.outgoing = {outgoing_top_.get(), outgoing_center_.get(), outgoing_bottom_.get()};
  return theme;
}

void RwKindMessageWindow::ShowConversation(const Sms* conversation) {
  KvCheck(conversation);
  // One font wraps and paints; one layout wraps the whole conversation.
  line_height_ = TextMeter(GetFont()).LineHeight();
  ChatLayout layout = LayOutConversation(*conversation, Theme(), FontLineWrap(GetFont()));
  bubbles_ = std::move(layout.bubbles);
  SetVirtualSize(chat::kViewWidth, layout.height);
  Scroll(0, 0);
  wheel_rest_ = 0;
  Refresh(true);
}

void RwKindMessageWindow::Clear() { bubbles_.clear(); }

int RwKindMessageWindow::WheelStep() const { return kWheelLines * (line_height_ + chat::kLineSpacing); }

wxRect RwKindMessageWindow::VisibleArea() const {
  return wxRect(CalcUnscrolledPosition(wxPoint(0, 0)), GetClientSize());
}

void RwKindMessageWindow::Render(wxDC& dc) {
  DoPrepareDC(dc);
  DrawBubbles(dc, bubbles_, GetFont(), VisibleArea());
}

void RwKindMessageWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  DoPrepareDC(dc);
  wxRect update = GetUpdateRegion().GetBox();
  update.SetPosition(CalcUnscrolledPosition(update.GetPosition()));
  DrawBubbles(dc, bubbles_, GetFont(), update.Intersect(VisibleArea()));
}

void RwKindMessageWindow::OnMouseWheel(wxMouseEvent& event) {
  if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
    event.Skip();
    return;
  }
  const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : kWheelDelta;
  // A rotation up scrolls towards the top; fractions of a notch (smooth
  // wheels) add up until they make a pixel.
  wheel_rest_ -= event.GetWheelRotation() * WheelStep();
  const int pixels = wheel_rest_ / delta;
  wheel_rest_ -= pixels * delta;
  if (pixels != 0) Scroll(-1, std::max(0, GetViewStart().y + pixels));
}

}  // namespace app
