// The chat tests' conversations, measure and theme pictures.
#include "chat_test_kit.h"

#include <algorithm>

#include "apptest/picture_kit.h"

namespace app {

// Builds fixed inputs for the chat view's tests and reads their results back. Each bubble piece
// has a solid colour of its own, so one pixel tells both the side and the piece drawn there.
// BubbleEntries hands those colours to a theme, while GroundHex and HasDarkPixel tell undrawn
// ground from bubbles and text.
const wxColour kInTop(200, 0, 0), kInCenter(0, 200, 0), kInBottom(0, 0, 200);
const wxColour kOutTop(200, 200, 0), kOutCenter(0, 200, 200), kOutBottom(200, 0, 200);
const wxColour kGround(1, 2, 3);

std::unique_ptr<Sms> Conversation(const std::vector<Said>& messages) {
  auto conversation = std::make_unique<Sms>();
  conversation->phone = "2015550100";
  for (size_t i = 0; i < messages.size(); ++i) {
    auto message = std::make_unique<Message>();
    message->type = messages[i].type;
    message->text = wxString::FromUTF8(messages[i].text);
    // The seconds wrap to stay valid: message 61 is dated 10:00:01, like message 1, so dates
    // repeat past 60 messages.
    message->date = wxString::Format("2013-05-06 10:00:%02d", int(i % 60));
    conversation->messages.push_back(std::move(message));
  }
  return conversation;
}

std::vector<int> TenPixels(const wxString& text) {
  std::vector<int> widths;
  int right = 0;
  // Each entry is the running right edge, not the character's own width: "aWb" gives 10, 30, 40.
  for (wxUniChar c : text) widths.push_back(right += (c == 'W' ? 20 : 10));
  return widths;
}

LineWrap TenPixelWrap(int line_height) {
  // Captured by value, since the wrap outlives this call.
  return [line_height](const wxString& text, int width) {
    return WrappedText{WrapText(text, width, TenPixels), line_height};
  };
}

std::vector<ThemeEntry> BubbleEntries() {
  return {{"image/content/message/incoming_top.png", wxSize(212, 10), kInTop},
          {"image/content/message/incoming_center.png", wxSize(212, 7), kInCenter},
          {"image/content/message/incoming_bottom.png", wxSize(212, 10), kInBottom},
          {"image/content/message/outgoing_top.png", wxSize(200, 10), kOutTop},
          {"image/content/message/outgoing_center.png", wxSize(200, 7), kOutCenter},
          {"image/content/message/outgoing_bottom.png", wxSize(200, 10), kOutBottom}};
}

wxString GroundHex() { return Hex(kGround); }

bool HasDarkPixel(const wxImage& image, const wxRect& box) {
  // Clipped first, as pixels are read by index; a box wholly outside leaves no rows and gives
  // false.
  const wxRect inside = box.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
  for (int y = inside.y; y < inside.y + inside.height; ++y) {
    for (int x = inside.x; x < inside.x + inside.width; ++x) {
      const wxColour pixel(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
      // Every picture colour has a channel of 200; the ground is not text.
      if (std::max({pixel.Red(), pixel.Green(), pixel.Blue()}) < 60 && pixel != kGround) return true;
    }
  }
  return false;
}

void Wheel(wxWindow& window, int rotation, wxMouseWheelAxis axis) {
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.SetEventObject(&window);
  wheel.m_wheelRotation = rotation;
  wheel.m_wheelDelta = 120;
  wheel.m_linesPerAction = 3;
  wheel.m_wheelAxis = axis;
  // Handled before this returns, so a test can check the scroll position straight after.
  window.GetEventHandler()->ProcessEvent(wheel);
}

}  // namespace app
