// The radio buttons: their sizes and drawings on the test theme, the native
// mark, and the group's rules with the events a press queues.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/renderer.h>

#include <algorithm>
#include <vector>

#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "apptest/theme_fixture.h"
#include "spare_frame.h"
#include "util/image_util.h"
#include "window/rw_native_radio_button.h"
#include "window/rw_radio_button.h"
#include "window/rw_radio_button_group.h"
#include "window/text_measure.h"

namespace app {
namespace {

// Builds radio buttons on a theme of three solid pictures and checks their sizes, pixels, checks
// and events. The fixture installs the theme, loads the off and on pictures from it and supplies
// the panel that becomes the buttons' parent. Drawing tests render a button into an image and look
// for those colours. Behaviour tests press or select buttons, then pump the event loop, because a
// press only queues its EVT_RADIO_CLICKED. The checks themselves move at once, so they can be read
// without pumping.
const wxColour kOff(200, 0, 0);
const wxColour kOn(0, 0, 200);
const wxColour kBack(0, 128, 0);

class RadioTest : public testing::Test {
 protected:
  // The panel owns the button, so no test deletes it. The font is set after construction, which
  // fits the button again, so its size can be compared with MeasureText in kArial.
  RwRadioButton* Button(const wxString& label, int id = wxID_ANY, const wxPoint& pos = wxPoint(0, 0)) {
    auto* button = new RwRadioButton(window_.panel, id, off_, on_, label, pos);
    button->SetTextFont(kArial);
    return button;
  }

  // Members initialise in declaration order, so the theme has to stand above the two bitmaps that
  // are loaded from it.
  ThemeFixture theme_{{{"image/radio/off.png", wxSize(12, 10), kOff},
                       {"image/radio/on.png", wxSize(12, 10), kOn},
                       {"image/radio/back.png", wxSize(80, 30), kBack}}};
  wxBitmap off_ = ImageUtil::GetSkinBitmap("image/radio/off.png", wxBITMAP_TYPE_PNG);
  wxBitmap on_ = ImageUtil::GetSkinBitmap("image/radio/on.png", wxBITMAP_TYPE_PNG);
  SpareFrame window_;
};

TEST_F(RadioTest, ButtonIsItsPictureTheSpacingAndItsText) {
  RwRadioButton* button = Button("Contacts");
  const wxSize text = MeasureText("Contacts", kArial);
  EXPECT_EQ(button->GetTextSize(), text);
  // The picture's 12 pixels, the default spacing of 6 and the text make the width; the taller of
  // picture and text makes the height.
  EXPECT_EQ(button->GetSize(), wxSize(12 + 6 + text.x, std::max(10, text.y)));
  EXPECT_FALSE(button->GetValue());
  EXPECT_EQ(button->GetIndex(), -1);

  // The spacing counts at the next fitting only.
  button->SetSpacing(10);
  EXPECT_EQ(button->GetSize().x, 12 + 6 + text.x);
  const wxFont larger(18, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial");
  // Setting the font fits the button again, and this is where the spacing of 10 replaces the 6.
  button->SetTextFont(larger);
  EXPECT_EQ(button->GetSize(), wxSize(12 + 10 + MeasureText("Contacts", larger).x, MeasureText("Contacts", larger).y));

  // An empty text adds no width, but the spacing stays: 12 + 6 = 18 wide, and the height is the
  // picture's 10.
  EXPECT_EQ(Button("")->GetSize(), wxSize(12 + 6, 10));
  // Null pictures count as 0 by 0, which leaves the spacing alone.
  auto* bare = new RwRadioButton(window_.panel, wxID_ANY, wxNullBitmap, wxNullBitmap, "");
  EXPECT_EQ(bare->GetSize(), wxSize(6, 0));
}

TEST_F(RadioTest, ButtonDrawsThePictureOfItsStateAndItsText) {
  RwRadioButton* button = Button("Notes");
  const wxSize size = button->GetSize();
  // The text must be taller than the picture, or the centring below would go untested. With a
  // height of 16 the mark's top is (16 - 10) / 2 = 3.
  ASSERT_GT(size.y, 10);
  const wxRect mark(0, (size.y - 10) / 2, 12, 10);
  // The text alone, on a white ground, lies right of the mark and spacing.
  button->SetTextColour(*wxBLACK);
  const wxImage unchecked = Rendered(*button, wxDefaultSize, *wxWHITE);
  // Dark grey pixels are text only: the off picture is (200, 0, 0), where red and green differ,
  // and the ground is white.
  const wxRect text = BoundsWhere(unchecked, [](int r, int g, int b) { return r == g && g == b && r < 128; });
  EXPECT_FALSE(text.IsEmpty());
  EXPECT_GE(text.GetLeft(), 12 + 6);
  EXPECT_LE(text.GetRight(), size.x - 1);

  // A target 12 pixels wide cuts off the spacing and the text, so only the mark and the ground
  // above and below it are compared.
  EXPECT_EQ(Mismatches(Rendered(*button, wxSize(12, size.y), kGround), mark, kOff, kGround), 0);
  button->SetValue(true);
  EXPECT_EQ(Mismatches(Rendered(*button, wxSize(12, size.y), kGround), mark, kOn, kGround), 0);
  // The text colour is the button's.
  button->SetTextColour(kOff);
  const wxImage red = Rendered(*button, wxDefaultSize, *wxWHITE);
  // The button is checked by now, so its picture is blue and only the text is red. On white, r - g
  // > 100 keeps pixels at least about half covered by a glyph, as r < 128 did for black text, so
  // both left edges agree.
  EXPECT_EQ(BoundsWhere(red, [](int r, int g, int) { return r - g > 100; }).GetLeft(), text.GetLeft());
}

TEST_F(RadioTest, ButtonWithoutPicturesDrawsOnlyItsText) {
  auto* button = new RwRadioButton(window_.panel, wxID_ANY, wxNullBitmap, wxNullBitmap, "Notes");
  button->SetValue(true);
  const wxImage image = Rendered(*button, wxDefaultSize, kGround);
  const wxRect drawn = BoundsWhere(image, NotGround);
  EXPECT_FALSE(drawn.IsEmpty());
  // The spacing is kept even without a picture, so no ink may start before column 6.
  EXPECT_GE(drawn.GetLeft(), 6);
}

TEST_F(RadioTest, BackgroundIsErasedOnlyOnceSet) {
  RwRadioButton* button = Button("");
  // The size of a button without text: 12 + 6 by 10.
  wxBitmap target(18, 10, 24);
  wxMemoryDC dc(target);
  wxEraseEvent erase(button->GetId(), &dc);
  erase.SetEventObject(button);
  // False means that no handler took the event, so a button without a background leaves erasing to
  // the default.
  EXPECT_FALSE(button->GetEventHandler()->SafelyProcessEvent(erase));

  button->SetBackgroundBitmap(ImageUtil::GetSkinBitmap("image/radio/back.png", wxBITMAP_TYPE_PNG));
  // Filling the target with the ground colour first makes each pixel the button fails to cover
  // count as a mismatch.
  dc.SetBackground(wxBrush(kGround));
  dc.Clear();
  EXPECT_TRUE(button->GetEventHandler()->SafelyProcessEvent(erase));
  // The bitmap has to leave the DC before its pixels are read.
  dc.SelectObject(wxNullBitmap);
  EXPECT_EQ(Mismatches(Pixels(target), wxRect(0, 0, 18, 10), kBack, kGround), 0);
}

TEST_F(RadioTest, NativeButtonSizesAndDrawsTheSystemsMark) {
  auto* button = new RwNativeRadioButton;
  ASSERT_TRUE(button->Create(window_.panel, wxID_ANY, off_, on_, "Safari"));
  const wxSize mark = wxRendererNative::Get().GetCheckBoxSize(button);
  ASSERT_GT(mark.x, 0);
  const wxSize text = button->GetTextSize();
  // The renderer's check box size takes the place of the 12 by 10 pictures that were handed to
  // Create.
  EXPECT_EQ(button->GetSize(), wxSize(mark.x + 6 + text.x, std::max(mark.y, text.y)));
  EXPECT_EQ(button->GetStateBitmap(), nullptr);

  const wxImage unchecked = Rendered(*button, wxDefaultSize, kGround);
  button->SetValue(true);
  const wxImage checked = Rendered(*button, wxDefaultSize, kGround);
  // The two states differ in the mark, at the top left, and nowhere else.
  wxRect differs;
  // Grows one rectangle around the pixels that changed between the two renderings; the first such
  // pixel starts it.
  for (int y = 0; y < checked.GetHeight(); ++y) {
    for (int x = 0; x < checked.GetWidth(); ++x) {
      if (HexAt(checked, x, y) == HexAt(unchecked, x, y)) continue;
      differs = differs.IsEmpty() ? wxRect(x, y, 1, 1) : differs.Union(wxRect(x, y, 1, 1));
    }
  }
  EXPECT_FALSE(differs.IsEmpty());
  EXPECT_TRUE(wxRect(mark).Contains(differs));
  // The unchecked mark is drawn too.
  EXPECT_FALSE(BoundsWhere(unchecked.GetSubImage(wxRect(mark)), NotGround).IsEmpty());
}

// Sends only the button-down, since that alone moves the check. The handlers have run when this
// returns, but the click event they queue is still waiting.
void Press(RwRadioButton* button) {
  wxMouseEvent press(wxEVT_LEFT_DOWN);
  press.SetEventObject(button);
  button->GetEventHandler()->SafelyProcessEvent(press);
}

// One step on a group of three buttons with ids 10, 11 and 12.
struct Step {
  // kSelect goes through the group, kPress and kSetValue through a button. kPreset changes a
  // button with SetChecked, for kSync to pick up afterwards.
  enum Kind { kSelect, kPress, kSetValue, kPreset, kSync } kind;
  // Only kSelect may go out of range; kPress, kSetValue and kPreset index the vector directly and
  // need 0 to 2. kSync ignores it.
  int index;
  // Read by kSetValue and kPreset only, so the other steps leave it out.
  bool value = true;
};

struct GroupCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<bool> checked;  // after the steps
  int selection;              // index of GetSelection, -1 for none
  std::vector<int> events;    // ids of the EVT_RADIO_CLICKED delivered
};

TEST_F(RadioTest, GroupKeepsOneButtonChecked) {
  using S = Step;
  // Only presses that move the check expect events: pressing 2 and then 0 gives 12 and 10, while
  // Select and SetValue give none. In a group, SetValue(false) still checks its button. A sync
  // that finds nothing checked keeps the old selection, hence index 0 with three unchecked
  // buttons.
  const GroupCase cases[] = {
      {"nothing selected", {}, {false, false, false}, -1, {}},
      {"select", {{S::kSelect, 0}, {S::kSelect, 2}}, {false, false, true}, 2, {}},
      {"select again", {{S::kSelect, 1}, {S::kSelect, 1}}, {false, true, false}, 1, {}},
      {"press on an unchecked button", {{S::kSelect, 0}, {S::kPress, 1}}, {false, true, false}, 1, {11}},
      {"press on the checked button", {{S::kSelect, 0}, {S::kPress, 0}}, {true, false, false}, 0, {}},
      {"press before any selection", {{S::kPress, 2}, {S::kPress, 0}}, {true, false, false}, 0, {12, 10}},
      {"set value false in a group", {{S::kSetValue, 1, false}}, {false, true, false}, 1, {}},
      {"set value true moves the check", {{S::kSelect, 0}, {S::kSetValue, 2, true}}, {false, false, true}, 2, {}},
      {"out of range", {{S::kSelect, 0}, {S::kSelect, 3}, {S::kSelect, -1}}, {true, false, false}, 0, {}},
      {"synced from a checked button", {{S::kPreset, 1}, {S::kSync, 0}, {S::kSelect, 2}}, {false, false, true}, 2, {}},
      {"sync with none checked", {{S::kSelect, 0}, {S::kPreset, 0, false}, {S::kSync, 0}}, {false, false, false}, 0,
       {}},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh panel for each case keeps the ids 10 to 12 and the bound handler from meeting those
    // of the case before.
    auto* parent = new wxPanel(window_.panel);
    RwRadioButtonGroup group;
    std::vector<RwRadioButton*> buttons;
    for (int i = 0; i < 3; ++i) {
      buttons.push_back(new RwRadioButton(parent, 10 + i, off_, on_, "Kind", wxPoint(0, 20 * i)));
      group.Add(buttons.back());
    }
    // Events travel on to the parent.
    std::vector<int> events;
    parent->Bind(EVT_RADIO_CLICKED, [&events](wxCommandEvent& event) { events.push_back(event.GetId()); });
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case Step::kSelect: group.Select(step.index); break;
        case Step::kPress: Press(buttons[step.index]); break;
        case Step::kSetValue: buttons[step.index]->SetValue(step.value); break;
        case Step::kPreset: buttons[step.index]->SetChecked(step.value); break;
        case Step::kSync: group.SyncFromButtons(); break;
      }
    }
    // Queued, not delivered at once.
    EXPECT_TRUE(events.empty());
    wxtest::Pump();
    EXPECT_EQ(events, c.events);
    std::vector<bool> checked;
    for (RwRadioButton* button : buttons) checked.push_back(button->GetValue());
    EXPECT_EQ(checked, c.checked);
    EXPECT_EQ(group.GetSelection(), c.selection < 0 ? nullptr : buttons[c.selection]);
    // Takes the buttons along, and the handler that refers to this round's events vector.
    parent->Destroy();
  }
}

TEST_F(RadioTest, PressReportsOnceTheCheckHasMoved) {
  RwRadioButtonGroup group;
  RwRadioButton* first = Button("first", 20);
  RwRadioButton* second = Button("second", 21, wxPoint(0, 20));
  group.Add(first).Add(second).Select(0);
  std::vector<int> events;
  // The expectations run at delivery, so they show that both buttons have changed before a
  // listener hears of the press. The id check after the pump proves that the handler ran at all.
  window_.panel->Bind(EVT_RADIO_CLICKED, [&](wxCommandEvent& event) {
    events.push_back(event.GetId());
    EXPECT_TRUE(second->GetValue());
    EXPECT_FALSE(first->GetValue());
    // The event carries no object, so a listener has to tell the buttons apart by id.
    EXPECT_EQ(event.GetEventObject(), nullptr);
  });
  Press(second);
  EXPECT_TRUE(events.empty());
  wxtest::Pump();
  EXPECT_EQ(events, std::vector<int>{21});
}

TEST_F(RadioTest, GroupHandsOutItsButtonsByIndex) {
  RwRadioButtonGroup empty;
  EXPECT_EQ(empty.GetSelection(), nullptr);
  EXPECT_EQ(empty.First(), nullptr);
  EXPECT_EQ(empty.Last(), nullptr);
  EXPECT_EQ(empty.Item(0), nullptr);
  // Has no result to check; it must simply return when there is no button to select.
  empty.Select(0);

  RwRadioButtonGroup group;
  RwRadioButton* a = Button("a");
  RwRadioButton* b = Button("b");
  group.Add(a).Add(b);
  EXPECT_EQ(a->GetIndex(), 0);
  EXPECT_EQ(b->GetIndex(), 1);
  EXPECT_EQ(group.First(), a);
  EXPECT_EQ(group.Last(), b);
  EXPECT_EQ(group.Item(1), b);
  EXPECT_EQ(group.Item(2), nullptr);
  EXPECT_EQ(group.Item(-1), nullptr);
  // Adding buttons checks none of them, not even the first.
  EXPECT_FALSE(a->GetValue());

  // IsShown reports a window's own flag, so this works although the frame was never shown.
  group.ShowAll(false);
  EXPECT_FALSE(a->IsShown());
  EXPECT_FALSE(b->IsShown());
  group.ShowAll(true);
  EXPECT_TRUE(a->IsShown() && b->IsShown());
}

TEST_F(RadioTest, ButtonWithoutAGroupIsAGroupOfOne) {
  RwRadioButton* button = Button("Alone", 42);
  int events = 0;
  window_.panel->Bind(EVT_RADIO_CLICKED, [&events](wxCommandEvent& event) {
    EXPECT_EQ(event.GetId(), 42);
    ++events;
  });
  Press(button);
  EXPECT_TRUE(button->GetValue());
  // The button is already checked, so this press queues nothing and two presses give one event.
  Press(button);
  wxtest::Pump();
  EXPECT_EQ(events, 1);

  // Alone, a button can be unchecked, whereas in a group the same call checks it.
  button->SetValue(false);
  EXPECT_FALSE(button->GetValue());
}

TEST_F(RadioTest, GroupRepaintsTheButtonsTheCheckLeavesAndReaches) {
  RwRadioButtonGroup group;
  std::vector<int> paints(3, 0);
  for (int i = 0; i < 3; ++i) {
    RwRadioButton* button = Button("Kind", wxID_ANY, wxPoint(0, 20 * i));
    button->Bind(wxEVT_PAINT, [&paints, i](wxPaintEvent& event) {
      ++paints[i];
      // Skipping lets the button's own paint handler run after the count.
      event.Skip();
    });
    group.Add(button);
  }
  group.Select(0);
  ASSERT_TRUE(window_.Show());
  ASSERT_TRUE(wxtest::PumpUntil([&paints] { return paints[0] > 0 && paints[2] > 0; }));
  // The first showing paints the buttons anyway; clearing the counters leaves only the paints that
  // follow Select(2).
  std::fill(paints.begin(), paints.end(), 0);
  group.Select(2);
  EXPECT_TRUE(wxtest::PumpUntil([&paints] { return paints[0] > 0 && paints[2] > 0; }));
  EXPECT_FALSE(group.Item(0)->GetValue());
  EXPECT_TRUE(group.Item(2)->GetValue());
  // Before the counters go: the frame paints again as it closes.
  for (int i = 0; i < 3; ++i) group.Item(i)->Destroy();
}

}  // namespace
}  // namespace app
