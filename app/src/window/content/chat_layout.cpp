// LayOutConversation: each bubble below the one before, its text wrapped
// once; the pictures' sizes decide the pieces' heights.
#include "window/content/chat_layout.h"

#include <algorithm>
#include <utility>

#include "kv_track.h"
#include "util/image_util.h"

namespace app {

namespace {

using namespace chat;

bool Drawable(const wxBitmap* bitmap) { return bitmap != nullptr && bitmap->IsOk(); }
wxSize SizeOf(const wxBitmap* bitmap) { return Drawable(bitmap) ? ImageUtil::SizeOf(*bitmap) : wxSize(0, 0); }

// The side's position, text offset and pictures.
void ApplyBubbleSide(MessageShow& bubble, const BubbleTheme& theme) {
  const bool sent = bubble.outgoing != 0;
  const int x = sent ? kSentX : kReceivedX;
  bubble.top_x = bubble.center_x = bubble.bottom_x = x;
  bubble.text_offset = sent ? kSentTextOffset : kReceivedTextOffset;
  const BubblePieces& pieces = sent ? theme.outgoing : theme.incoming;
  if (!pieces.Complete()) return;
  bubble.top_image = pieces.top;
  bubble.center_image = pieces.center;
  bubble.bottom_image = pieces.bottom;
}

BubbleList::value_type LayOutBubble(const Message& message, int top, const BubbleTheme& theme, const LineWrap& wrap) {
  WrappedText wrapped = wrap(message.text, kWrapWidth);
  const int line_height = wrapped.line_height;
  BubbleList::value_type bubble(new MessageShow());
  bubble->outgoing = message.type != 0 ? 1 : 0;  // all 64 bits
  ApplyBubbleSide(*bubble, theme);
  bubble->header = message.date;
  bubble->top_y = top;
  bubble->center_y = top + (HasPictures(*bubble) ? SizeOf(bubble->top_image).y : kHeaderTop + line_height);
  bubble->line_spacing = kLineSpacing;
  bubble->text_top = kTextTop;
  bubble->line_height = line_height;
  bubble->lines = std::move(wrapped.lines);
  bubble->center_height = kTextTop + int(bubble->lines.size()) * (line_height + kLineSpacing);
  bubble->bottom_y = bubble->center_y + bubble->center_height;
  return bubble;
}

int BottomOf(const MessageShow& bubble) {
  const wxRect bounds = BubbleBounds(bubble);
  return bounds.y + bounds.height;
}

}  // namespace

void BubbleDelete::operator()(MessageShow* bubble) const {
  kvDELETE("src/window/content/chat_layout", __LINE__, bubble);
}

bool BubblePieces::Complete() const { return Drawable(top) && Drawable(center) && Drawable(bottom); }

bool HasPictures(const MessageShow& bubble) {
  return Drawable(bubble.top_image) && Drawable(bubble.center_image) && Drawable(bubble.bottom_image);
}

wxRect BubbleBounds(const MessageShow& bubble) {
  if (!HasPictures(bubble)) {
    // The padding on both sides of the text; the text offset leaves room
    // for the pictures' tails, which a plain bubble lacks.
    return wxRect(bubble.top_x + bubble.text_offset - kPlainPadding, bubble.top_y, kWrapWidth + 2 * kPlainPadding,
                  bubble.bottom_y + kPlainPadding - bubble.top_y);
  }
  const int width = std::max({SizeOf(bubble.top_image).x, SizeOf(bubble.center_image).x,
                              SizeOf(bubble.bottom_image).x});
  return wxRect(bubble.top_x, bubble.top_y, width,
                bubble.bottom_y + SizeOf(bubble.bottom_image).y - bubble.top_y);
}

ChatLayout LayOutConversation(const Sms& conversation, const BubbleTheme& theme, const LineWrap& wrap) {
  ChatLayout layout;
  layout.bubbles.reserve(conversation.messages.size());
  int top = kMargin;
  for (const auto& message : conversation.messages) {
    layout.bubbles.push_back(LayOutBubble(*message, top, theme, wrap));
    top = BottomOf(*layout.bubbles.back()) + kMargin;
  }
  if (!layout.bubbles.empty()) layout.height += BottomOf(*layout.bubbles.back());
  return layout;
}

}  // namespace app
