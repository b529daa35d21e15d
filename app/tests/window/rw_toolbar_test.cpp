// The tool bar: the product's name as it shows it, its buttons at the bottom
// right of its piece, its mark, texts and colour on a theme of solid
// pictures, and the two pages it opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "apptest/theme_fixture.h"
#include "domain/domain_option.h"
#include "main_window_kit.h"
#include "util/app_util.h"
#include "util/image_util.h"
#include "window/rw_bitmap_button.h"
#include "window/rw_toolbar.h"
#include "window/text_measure.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

TEST(RwToolbarProductText, DropsTheMakerOnlyWhereTheNameBeginsWithItAndABlank) {
  struct Case {
    const char* product;
    const char* maker;
    const char* shown;
  };
  const Case cases[] = {
      {"Harvolen Pellucid Restore", "Harvolen", "Pellucid Restore"},
      {"Pellucid Restore by Harvolen", "Harvolen", "Pellucid Restore by Harvolen"},
      {"HarvolenSoft Restore", "Harvolen", "HarvolenSoft Restore"},
      {"Harvolen", "Harvolen", ""},
      {"Harvolen ", "Harvolen", ""},
      {"Pellucid Restore", "", "Pellucid Restore"},
      {"", "Harvolen", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RwToolbar::ProductText(c.product, c.maker), c.shown) << c.product << " / " << c.maker;
  }
}

const wxColour kGround(0x10, 0x20, 0x30);
const wxColour kIcon(0x00, 0xC0, 0x00);

// A tool bar on a solid piece of `size`, with the test theme's pictures.
class ToolbarOnTheme : public testing::Test {
 protected:
  RwToolbar* Make(const wxSize& size) {
    auto* toolbar = new RwToolbar();
    EXPECT_TRUE(toolbar->Create(std::make_unique<wxBitmap>(wxImage(SolidImage(size.x, size.y, kGround))), frame_.get(),
                                wxID_ANY, wxPoint(0, 0)));
    return toolbar;
  }

  ShownFrame frame_{wxSize(700, 120)};
};

std::vector<ThemeEntry> Pictures(int iconHeight) {
  return {{"image/toolbar/application.png", wxSize(40, iconHeight), kIcon},
          {"image/toolbar/help-normal.png", wxSize(50, 20), *wxWHITE},
          {"image/toolbar/home-normal.png", wxSize(44, 20), *wxWHITE}};
}

TEST_F(ToolbarOnTheme, PlacesItsMarkByItsHeightAndItsButtonsAtTheBottomRight) {
  struct Case {
    int bar;
    int icon;
    int icon_y;
  };
  for (const Case& c : {Case{60, 32, 14}, Case{60, 33, 13}}) {
    ThemeFixture theme(Pictures(c.icon), "<face/>");
    RwToolbar* toolbar = Make(wxSize(600, c.bar));
    EXPECT_EQ(toolbar->GetSize(), wxSize(600, c.bar));
    const wxImage drawn = Rendered(*toolbar);
    const wxRect icon = InkBox(drawn, {kGround}, wxRect(0, 0, 100, c.bar));
    EXPECT_EQ(icon, wxRect(20, c.icon_y, 40, c.icon)) << c.icon;
    EXPECT_EQ(HexAt(drawn, 20, c.icon_y), Hex(kIcon));

    wxWindow* help = toolbar->FindWindow(RwToolbar::ID_TOOL_HELP);
    wxWindow* home = toolbar->FindWindow(RwToolbar::ID_TOOL_HOME);
    ASSERT_NE(dynamic_cast<RwBitmapButton*>(help), nullptr);
    ASSERT_NE(dynamic_cast<RwBitmapButton*>(home), nullptr);
    EXPECT_EQ(help->GetRect(), wxRect(600 - 50 - 4, c.bar - 20 - 2, 50, 20));
    EXPECT_EQ(home->GetRect(), wxRect(600 - 50 - 4 - 44, c.bar - 20 - 2, 44, 20));
    toolbar->Destroy();
  }
}

TEST_F(ToolbarOnTheme, WritesTheMakerAboveTheProductInTheLayoutsColourOnNoGroundOfTheirOwn) {
  // 300 and -5 are held to the 0-255 of a colour component.
  ThemeFixture theme(Pictures(32), "<face><toolwindow><textcolour x=\"300\" y=\"0\" width=\"-5\"/>"
                                   "<titlefont size=\"12\"/></toolwindow></face>");
  const int height = 72;
  RwToolbar* toolbar = Make(wxSize(600, height));
  const wxImage drawn = Rendered(*toolbar);
  const wxRect texts = InkBox(drawn, {kGround}, wxRect(100, 0, 400, height));
  ASSERT_FALSE(texts.IsEmpty());
  EXPECT_GE(texts.x, 100);
  EXPECT_LE(texts.x, 104);
  // The maker's name starts 8 pixels down; the product's text ends 8 pixels
  // above the bottom with its descent, its glyphs somewhat higher.
  EXPECT_GE(texts.y, 8);
  EXPECT_LE(texts.y, 14);
  const wxFont product(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial",
                       wxFONTENCODING_ISO8859_1);
  const wxSize extent = MeasureText(RwToolbar::ProductText(GetProductName(), GetCompanyName()), product);
  EXPECT_LT(texts.GetBottom(), height - 8);
  EXPECT_GT(texts.GetBottom(), height - 8 - extent.y / 2);
  // The product's top left corner keeps the piece: the text has no ground.
  EXPECT_EQ(HexAt(drawn, 100, height - 8 - extent.y), Hex(kGround));
  // The glyphs' cores are the clamped colour.
  bool red = false;
  for (int y = texts.y; y <= texts.GetBottom() && !red; ++y) {
    for (int x = texts.x; x <= texts.GetRight() && !red; ++x) red = HexAt(drawn, x, y) == "#FF0000";
  }
  EXPECT_TRUE(red);
  toolbar->Destroy();
}

TEST_F(ToolbarOnTheme, WritesInBlackWithoutAColourAndMissesNoPicture) {
  ThemeFixture theme({}, "<face/>");
  RwToolbar* toolbar = Make(wxSize(600, 72));
  const wxImage drawn = Rendered(*toolbar);
  bool black = false;
  for (int y = 0; y < 72 && !black; ++y) {
    for (int x = 100; x < 500 && !black; ++x) black = HexAt(drawn, x, y) == "#000000";
  }
  EXPECT_TRUE(black);
  EXPECT_TRUE(InkBox(drawn, {kGround}, wxRect(0, 0, 100, 72)).IsEmpty()) << "no mark";
  EXPECT_EQ(toolbar->FindWindow(RwToolbar::ID_TOOL_HELP)->GetSize(), wxSize(1, 1));
  toolbar->Destroy();
}

using ToolbarPages = ProgramTest;

TEST_F(ToolbarPages, HelpOpensTheHelpPageAndHomeTheProductPage) {
  Start();
  RwToolbar* toolbar = frame()->tool_window();
  const auto click = [toolbar](int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    toolbar->FindWindow(id)->ProcessWindowEvent(event);
  };
  click(RwToolbar::ID_TOOL_HELP);
  click(RwToolbar::ID_TOOL_HOME);
  EXPECT_EQ(opened(), (std::vector<wxString>{theDomainOption->GetHelpUrl(), theDomainOption->GetProductPageUrl()}));

  // Options that name no page open nothing.
  DomainOption* loaded = theDomainOption;
  DomainOption none;
  theDomainOption = &none;
  click(RwToolbar::ID_TOOL_HELP);
  theDomainOption = loaded;
  EXPECT_EQ(opened().size(), 2u);
}

}  // namespace
}  // namespace app
