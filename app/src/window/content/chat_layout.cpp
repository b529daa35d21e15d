// ConversationLayout: each bubble below the one before, its bounded text
// wrapped once; the pictures' sizes decide the pieces' heights, and the
// height bound where the layout ends.
#include "window/content/chat_layout.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "kv_track.h"
#include "util/image_util.h"
#include "window/display_text.h"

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

// The heights of a bubble's parts, in 64 bits: a text's lines times their
// height may pass an int.
struct BubbleHeights {
  int64_t top_piece;
  int64_t center;
  int64_t bottom_piece;
  int64_t Total() const { return top_piece + center + bottom_piece; }
};

BubbleHeights HeightsOf(const MessageShow& bubble) {
  const bool pictures = HasPictures(bubble);
  const int64_t line_pitch = int64_t(bubble.line_height) + kLineSpacing;
  return {pictures ? SizeOf(bubble.top_image).y : int64_t(kHeaderTop) + bubble.line_height,
          kTextTop + int64_t(bubble.lines.size()) * line_pitch,
          pictures ? SizeOf(bubble.bottom_image).y : int64_t(kPlainPadding)};
}

// The bubble of `message` with its top at `top`; none when it would end
// below `bottom_limit`.
BubbleList::value_type LayOutBubble(const Message& message, int top, int bottom_limit, const BubbleTheme& theme,
                                    const LineWrap& wrap) {
  BubbleList::value_type bubble(new MessageShow());
  bubble->outgoing = message.type != 0 ? 1 : 0;  // all 64 bits
  ApplyBubbleSide(*bubble, theme);
  bubble->header = message.date;
  WrappedText wrapped = wrap(DisplayText(message.text, kBubbleChars, kBubbleLines), kWrapWidth);
  bubble->lines.swap(wrapped.lines);
  bubble->lines.Shrink();  // a long conversation keeps many short arrays
  bubble->line_height = wrapped.line_height;
  bubble->line_spacing = kLineSpacing;
  bubble->text_top = kTextTop;
  const BubbleHeights heights = HeightsOf(*bubble);
  if (top + heights.Total() > bottom_limit) return nullptr;
  bubble->top_y = top;
  bubble->center_y = top + int(heights.top_piece);
  bubble->center_height = int(heights.center);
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

ConversationLayout::ConversationLayout(const Sms& conversation, const BubbleTheme& theme, LineWrap wrap)
    : conversation_(conversation), theme_(theme), wrap_(std::move(wrap)), whole_(conversation.messages.empty()) {
  layout_.bubbles.reserve(conversation.messages.size());
}

bool ConversationLayout::LayOutNext() {
  if (whole_) return false;
  BubbleList& bubbles = layout_.bubbles;
  const int top = bubbles.empty() ? kMargin : BottomOf(*bubbles.back()) + kMargin;
  auto bubble = LayOutBubble(*conversation_.messages[next_], top, kMaxHeight - kRoomBelow, theme_, wrap_);
  const bool fits = bubble != nullptr;
  if (fits) {
    bubbles.push_back(std::move(bubble));
    layout_.height = BottomOf(*bubbles.back()) + kRoomBelow;
  }
  whole_ = !fits || ++next_ == conversation_.messages.size();
  // What the wrap measures with is needed no longer.
  if (whole_) wrap_ = nullptr;
  return fits;
}

ChatLayout LayOutConversation(const Sms& conversation, const BubbleTheme& theme, const LineWrap& wrap) {
  ConversationLayout layout(conversation, theme, wrap);
  while (layout.LayOutNext()) {}
  return layout.Take();
}

}  // namespace app
