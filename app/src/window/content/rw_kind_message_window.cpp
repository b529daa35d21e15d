// RwKindMessageWindow: the layout once per conversation, in the view's font,
// its first screenful at once and the rest in idle-time slices, the bubbles
// of the conversation before freed in slices too, and a paint handler that
// draws what the update region reaches.
#include "window/content/rw_kind_message_window.h"

#include <malloc.h>
#include <wx/dcclient.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "util/image_util.h"
#include "window/content/chat_paint.h"
#include "window/text_measure.h"
#include "window/text_wrap.h"

namespace app {

namespace {

// GTK scrolls three scroll units a notch, which at one pixel a unit is
// three pixels; a notch scrolls three text lines instead.
constexpr int kWheelLines = 3;
constexpr int kWheelDelta = 120;  // of one notch, where the event gives none
constexpr int kFirstVirtualHeight = 800;
// The longest run of layout between two looks at the events: well under
// the 50 ms in which a user notices a window stall.
constexpr std::chrono::milliseconds kSliceTime(8);

using Clock = std::chrono::steady_clock;

const BubbleList kNoBubbles;

std::unique_ptr<wxBitmap> LoadPicture(const char* name) {
  return ImageUtil::LoadSkinBitmap(wxString("image/content/message/") + name + ".png", wxBITMAP_TYPE_PNG);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(RwKindMessageWindow, wxWindow);

wxBEGIN_EVENT_TABLE(RwKindMessageWindow, wxWindow)
  EVT_PAINT(RwKindMessageWindow::OnPaint)
  EVT_MOUSEWHEEL(RwKindMessageWindow::OnMouseWheel)
  EVT_IDLE(RwKindMessageWindow::OnIdle)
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
  Retire();
  layout_ = std::make_unique<ConversationLayout>(*conversation, Theme(), FontLineWrap(GetFont()));
  // The first screenful at once, the rest at idle time.
  const int screenful = GetClientSize().y;
  while (layout_->height() - chat::kRoomBelow < screenful && layout_->LayOutNext()) {}
  SetVirtualSize(chat::kViewWidth, layout_->height());
  Scroll(0, 0);
  wheel_rest_ = 0;
  Refresh(true);
}

void RwKindMessageWindow::LayOutSlice() {
  const int laid_out = layout_->height() - chat::kRoomBelow;
  const Clock::time_point end = Clock::now() + kSliceTime;
  while (layout_->LayOutNext() && Clock::now() < end) {}
  SetVirtualSize(chat::kViewWidth, layout_->height());
  // The view may show the blank below the bubbles laid out before.
  const wxRect blank = wxRect(0, laid_out, chat::kViewWidth, layout_->height() - laid_out).Intersect(VisibleArea());
  if (!blank.IsEmpty()) RefreshRect(wxRect(CalcScrolledPosition(blank.GetPosition()), blank.GetSize()), true);
}

void RwKindMessageWindow::Retire() {
  if (layout_ == nullptr) return;
  BubbleList bubbles = layout_->Take().bubbles;
  layout_.reset();
  if (retired_.empty()) {
    retired_ = std::move(bubbles);
  } else {
    std::move(bubbles.begin(), bubbles.end(), std::back_inserter(retired_));
  }
}

void RwKindMessageWindow::FreeRetiredSlice() {
  const Clock::time_point end = Clock::now() + kSliceTime / 2;
  do {
    retired_.pop_back();
  } while (!retired_.empty() && Clock::now() < end);
  // glibc merges small freed blocks only at a later large allocation or
  // free; the blocks of 200,000 bubbles merged there took 70 ms. Merged
  // now, each slice pays for its own.
  malloc_trim(0);
  if (retired_.empty()) BubbleList().swap(retired_);
}

void RwKindMessageWindow::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (!retired_.empty()) {
    FreeRetiredSlice();
  } else if (!LayoutWhole()) {
    LayOutSlice();
  }
  if (IdleWorkLeft()) event.RequestMore();
}

void RwKindMessageWindow::Clear() { Retire(); }

const BubbleList& RwKindMessageWindow::bubbles() const { return layout_ ? layout_->bubbles() : kNoBubbles; }

int RwKindMessageWindow::WheelStep() const { return kWheelLines * (line_height_ + chat::kLineSpacing); }

wxRect RwKindMessageWindow::VisibleArea() const {
  return wxRect(CalcUnscrolledPosition(wxPoint(0, 0)), GetClientSize());
}

void RwKindMessageWindow::Render(wxDC& dc) {
  DoPrepareDC(dc);
  DrawBubbles(dc, bubbles(), GetFont(), VisibleArea());
}

void RwKindMessageWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  DoPrepareDC(dc);
  wxRect update = GetUpdateRegion().GetBox();
  update.SetPosition(CalcUnscrolledPosition(update.GetPosition()));
  DrawBubbles(dc, bubbles(), GetFont(), update.Intersect(VisibleArea()));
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
