// The kind tree's image list: one icon per kind code at the list's size,
// scaled where the theme's differs, a transparent picture where the theme
// lacks one, and the size kept across lists.
#include <gtest/gtest.h>

#include <wx/imaglist.h>

#include <string>
#include <vector>

#include "apptest/mouse.h"
#include "apptest/picture_kit.h"
#include "apptest/theme_fixture.h"
#include "window/rw_tree_ctrl.h"

namespace app {
namespace {

const char* const kIcons[] = {
    "call-history", "contacts", "messages", "notes", "safari", "calendar", "reminders", "voice-memos", "camera-roll",
    "photos",
};

// Kind i's colour: a different red for every kind.
wxColour KindColour(int kind) { return wxColour(0x20 + 0x10 * kind, 0x40, 0x80); }

// The ten icons at `size`, but `odd` at `oddSize` (0 by 0: left out).
std::vector<ThemeEntry> Icons(const wxSize& size, int odd = -1, const wxSize& oddSize = wxSize()) {
  std::vector<ThemeEntry> entries;
  for (int kind = 0; kind < 10; ++kind) {
    const wxSize at = kind == odd ? oddSize : size;
    if (at == wxSize(0, 0)) continue;
    entries.push_back({std::string("image/content/") + kIcons[kind] + ".png", at, KindColour(kind)});
  }
  return entries;
}

// What the list holds at `index`: "#RRGGBB", or "clear" for a wholly
// transparent picture; and its size.
std::pair<wxString, wxSize> Picture(const wxImageList& list, int index) {
  const wxImage image = list.GetBitmap(index).ConvertToImage();
  const int x = image.GetWidth() / 2, y = image.GetHeight() / 2;
  const bool clear = image.HasAlpha() && image.GetAlpha(x, y) == 0 && image.GetAlpha(0, 0) == 0;
  return {clear ? wxString("clear") : HexAt(image, x, y), image.GetSize()};
}

TEST(RwTreeCtrl, HoldsOneIconPerKindAtTheListsSize) {
  struct Case {
    const char* name;
    std::vector<ThemeEntry> theme;
    int missing;  // the kind whose picture is transparent, or -1
  };
  const Case cases[] = {
      {"16 by 16 icons", Icons(wxSize(16, 16)), -1},
      {"24 by 24 icons, scaled", Icons(wxSize(24, 24)), -1},
      {"a 16 by 20 icon, scaled", Icons(wxSize(16, 16), 5, wxSize(16, 20)), -1},
      {"no notes icon", Icons(wxSize(16, 16), 3, wxSize(0, 0)), 3},
      {"no first icon", Icons(wxSize(16, 16), 0, wxSize(0, 0)), 0},
  };
  ShownFrame frame;
  for (const Case& c : cases) {
    ThemeFixture theme(c.theme);
    auto* tree = new RwTreeCtrl(frame.get(), wxID_ANY);
    const wxImageList* list = tree->GetImageList();
    ASSERT_NE(list, nullptr) << c.name;
    ASSERT_EQ(list->GetImageCount(), 10) << c.name;
    for (int kind = 0; kind < 10; ++kind) {
      const wxString want = kind == c.missing ? wxString("clear") : Hex(KindColour(kind));
      EXPECT_EQ(Picture(*list, kind), std::make_pair(want, wxSize(16, 16))) << c.name << ", kind " << kind;
    }
    tree->Destroy();
  }
}

TEST(RwTreeCtrl, KeepsItsIconSizeAcrossLists) {
  ThemeFixture theme(Icons(wxSize(16, 16)));
  ShownFrame frame;
  auto* tree = new RwTreeCtrl(frame.get(), wxID_ANY);
  tree->CreateImageList(32);
  tree->CreateImageList(0);
  ASSERT_NE(tree->GetImageList(), nullptr);
  EXPECT_EQ(Picture(*tree->GetImageList(), 9), std::make_pair(Hex(KindColour(9)), wxSize(32, 32)));
  tree->CreateImageList(-1);
  EXPECT_EQ(tree->GetImageList(), nullptr);
  tree->CreateImageList(0);
  ASSERT_NE(tree->GetImageList(), nullptr);
  EXPECT_EQ(Picture(*tree->GetImageList(), 0).second, wxSize(32, 32)) << "the size outlived the removal";

  auto* later = new RwTreeCtrl();
  ASSERT_TRUE(later->Create(frame.get(), wxID_ANY));
  EXPECT_EQ(later->GetImageList(), nullptr);
  later->CreateImageList(0);
  ASSERT_NE(later->GetImageList(), nullptr);
  EXPECT_EQ(Picture(*later->GetImageList(), 0).second, wxSize(16, 16)) << "16 from the start";
  EXPECT_EQ(later->GetSpareValue(), 0);
}

}  // namespace
}  // namespace app
