// The layout of a conversation as chat bubbles, one below the other:
// received messages at the left, sent ones further right, each bubble a top
// piece with the date, a centre behind the wrapped text lines and a bottom
// piece. Computed once per conversation; painting only reads it.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <memory>
#include <vector>

#include "domain/kind_obj.h"
#include "window/text_wrap.h"

namespace app {
namespace chat {

constexpr int kViewWidth = 400;  // of the scrolled area
constexpr int kWrapWidth = 180;  // of a bubble's text
constexpr int kMargin = 20;      // above the first bubble and between two
constexpr int kRoomBelow = 100;  // below the last bubble
constexpr int kHeaderTop = 2;    // of the date, in the top piece
constexpr int kTextTop = 10;     // of the first line, in the centre piece
constexpr int kLineSpacing = 6;
constexpr int kSentX = 120;
constexpr int kReceivedX = 2;
constexpr int kSentTextOffset = 10;
constexpr int kReceivedTextOffset = 22;
// A bubble without its pictures: the room beside its text and below its
// last line.
constexpr int kPlainPadding = 10;

}  // namespace chat

// Deletes a bubble record through kvDELETE, as the records' owners do.
struct BubbleDelete {
  void operator()(MessageShow* bubble) const;
};
using BubbleList = std::vector<std::unique_ptr<MessageShow, BubbleDelete>>;

// The three pictures of one side's bubbles; any of them may be missing
// (nullptr or invalid). Not owned: the bubbles point at them.
struct BubblePieces {
  wxBitmap* top = nullptr;
  wxBitmap* center = nullptr;
  wxBitmap* bottom = nullptr;

  // All three can be drawn.
  bool Complete() const;
};

struct BubbleTheme {
  BubblePieces incoming;
  BubblePieces outgoing;
};

struct ChatLayout {
  BubbleList bubbles;  // in message order, each below the one before
  int height = chat::kRoomBelow;  // of the scrolled area
};

// The bubbles of `conversation`'s messages. A message is sent when its type
// is not 0. Each text is wrapped at kWrapWidth by `wrap`, in the font that
// paints them, its lines as high as its tallest. A side whose pictures are
// not complete gets plain bubbles: no pictures, a top piece one line high
// for the date, kPlainPadding beside and below the text.
ChatLayout LayOutConversation(const Sms& conversation, const BubbleTheme& theme, const LineWrap& wrap);

// The rectangle that `bubble` covers, its three pieces or its plain shape.
wxRect BubbleBounds(const MessageShow& bubble);

// The bubble is drawn from its three pictures; otherwise it is plain.
bool HasPictures(const MessageShow& bubble);

}  // namespace app
