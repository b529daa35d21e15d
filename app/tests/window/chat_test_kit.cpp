// The chat tests' conversations, wrappings and theme pictures.
#include "chat_test_kit.h"

#include <wx/settings.h>

#include <algorithm>

#include "apptest/picture_kit.h"

namespace app {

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
    message->date = wxString::Format("2013-05-06 10:00:%02d", int(i % 60));
    conversation->messages.push_back(std::move(message));
  }
  return conversation;
}

wxFont ViewFont() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }
LineWrap ViewFontWrap() { return FontLineWrap(ViewFont()); }

namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

}  // namespace

const std::vector<ScriptText>& ScriptTexts() {
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
  const std::string flags = "🇩🇪🇫🇷🇯🇵🇧🇷🇨🇦🇮🇳🇺🇸🇬🇧🇮🇹🇪🇸";
  static const std::vector<ScriptText> texts = {
      {"DecomposedAccents", "Cafe\u0301 cre\u0300me bru\u0302le\u0301e " + Repeat("e\u0301", 40), false, false},
      {"FamiliesJoinedByZwj", "Us " + Repeat(family, 20) + " and " + family + " " + family, false, true},
      {"Flags", Repeat(flags, 2), false, true},
      {"SkinTones", Repeat("thumbs \U0001F44D\U0001F3FD ", 6) + Repeat("\U0001F44D\U0001F3FB\U0001F44D\U0001F3FF", 8),
       false, true},
      {"LongWordOfEmoji", "😀😃😄😁😆😅😂🤣😊😇🙂🙃😉😌😍🥰😘😗😙😚😋😛😝😜🤪🤨🧐🤓😎🤩", false, true},
      {"Devanagari", "नमस्ते दुनिया, क्षत्रिय स्त्री हिन्दी भाषा में लिखा गया एक लम्बा वाक्य है", false, true},
      {"ThaiWithoutSpaces", "ภาษาไทยไม่มีการเว้นวรรคระหว่างคำเลยสักนิดเดียวแต่ก็อ่านได้", false, true},
      {"Hebrew", "שלום לכולם, מה שלומכם היום? נתראה מחר בשמונה בבוקר ליד תחנת הרכבת", true, true},
      {"Arabic", "مرحبا بالعالم، كيف حالك اليوم؟ سنلتقي غدا في الثامنة صباحا عند محطة القطار", true, true},
      {"HebrewThenLatin", "שלום, see you at eight tomorrow morning near the old station", true, true},
      {"LatinThenArabic", "The old station is called محطة القطار القديمة في وسط المدينة", false, true},
      {"Chinese", "我们明天早上八点在火车站见面，然后一起去吃早饭，好吗？", false, true},
      {"Japanese", "明日の朝八時に駅で会いましょう。それから一緒に朝ご飯を食べに行きませんか。", false, true},
  };
  return texts;
}

LineWrap LineEndWrap(int line_height) {
  return [line_height](const wxString& text, int) {
    WrappedText wrapped;
    wrapped.lines = wxSplit(text, '\n', '\0');
    if (wrapped.lines.empty()) wrapped.lines.Add(wxString());
    wrapped.line_height = line_height;
    return wrapped;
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
  window.GetEventHandler()->ProcessEvent(wheel);
}

}  // namespace app
