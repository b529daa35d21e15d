// The layout of a conversation as chat bubbles, one below the other:
// received messages at the left, sent ones further right, each bubble a top
// piece with the date, a centre behind the wrapped text lines and a bottom
// piece. Computed once per conversation, bubble by bubble so that a long one
// can be laid out in parts; painting only reads it.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <cstddef>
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
// What a bubble shows of its message's text: the first lines up to these
// bounds, then "…", so that a bubble costs the same whatever its message
// holds.
constexpr size_t kBubbleChars = 4000;
constexpr size_t kBubbleLines = 300;
// The most height of the scrolled area. A window cannot scroll much more
// than 2^31 pixels, and half of that keeps every position and sum of the
// layout and the scrolling inside an int. A bubble that would end below it
// is left out, with every bubble after it.
constexpr int kMaxHeight = 1 << 30;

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

// Lays out the bubbles of `conversation`'s messages one after the other. A
// message is sent when its type is not 0. Each bubble shows its text's
// bounded form (kBubbleChars, kBubbleLines) wrapped at kWrapWidth by `wrap`,
// every line as high as the tallest line that the wrap gives. A side whose
// pictures are not complete gets plain bubbles: no pictures, a top piece one
// line high for the date, kPlainPadding beside and below the text.
class ConversationLayout {
 public:
  // `conversation` must outlive the layout while it is not whole.
  ConversationLayout(const Sms& conversation, const BubbleTheme& theme, LineWrap wrap);
  ConversationLayout(const ConversationLayout&) = delete;
  ConversationLayout& operator=(const ConversationLayout&) = delete;

  // Lays out the next message's bubble; false, doing nothing, once whole.
  bool LayOutNext();
  // Every message has its bubble, or the next would end below kMaxHeight.
  bool Whole() const { return whole_; }

  const Sms& conversation() const { return conversation_; }
  const BubbleList& bubbles() const { return layout_.bubbles; }
  // The height of the scrolled area for the bubbles laid out so far.
  int height() const { return layout_.height; }
  // The layout so far, taken from this one.
  ChatLayout Take() { return std::move(layout_); }

 private:
  const Sms& conversation_;
  BubbleTheme theme_;
  LineWrap wrap_;
  size_t next_ = 0;  // the message laid out next
  bool whole_ = false;
  ChatLayout layout_;
};

// The whole layout of `conversation` at once, as ConversationLayout makes it.
ChatLayout LayOutConversation(const Sms& conversation, const BubbleTheme& theme, const LineWrap& wrap);

// The rectangle that `bubble` covers, its three pieces or its plain shape.
wxRect BubbleBounds(const MessageShow& bubble);

// The bubble is drawn from its three pictures; otherwise it is plain.
bool HasPictures(const MessageShow& bubble);

}  // namespace app
