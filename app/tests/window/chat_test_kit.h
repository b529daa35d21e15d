// What the chat view's tests share: conversations made by hand, a measure
// of fixed character widths, and the bubble pictures of a test theme.
#pragma once

#include <wx/colour.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/window.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apptest/theme_fixture.h"
#include "domain/kind_obj.h"
#include "window/text_wrap.h"

namespace app {

// A message of a conversation: its type (0 received) and text.
struct Said {
  uint64_t type;
  const char* text;  // UTF-8
};

// Message i is dated "2013-05-06 10:00:<i>".
std::unique_ptr<Sms> Conversation(const std::vector<Said>& messages);

// Partial extents of 10 pixels a character, 20 for 'W'.
std::vector<int> TenPixels(const wxString& text);
// The layout's wrapping on TenPixels, every line `line_height` high.
LineWrap TenPixelWrap(int line_height);

// The six bubble pictures in solid colours: each side's top 10 high, its
// centre 7 high (so that tiling leaves a remainder), its bottom 10 high;
// received ones 212 wide, sent ones 200.
std::vector<ThemeEntry> BubbleEntries();
extern const wxColour kInTop, kInCenter, kInBottom, kOutTop, kOutCenter, kOutBottom;

// The colour the drawing tests start from, so that what is undrawn shows.
extern const wxColour kGround;
wxString GroundHex();

// Whether any pixel inside `box` of `image` is near black (text), the
// ground left out.
bool HasDarkPixel(const wxImage& image, const wxRect& box);

// Sends `window` a wheel event as GTK makes it: 120 a notch, negative
// downwards.
void Wheel(wxWindow& window, int rotation, wxMouseWheelAxis axis = wxMOUSE_WHEEL_VERTICAL);

}  // namespace app
