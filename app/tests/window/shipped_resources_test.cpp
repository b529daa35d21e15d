// The resource files that the build puts into the resource folder (the build
// tree above the test program): every theme picture the windows load, with
// the sizes the windows rely on and a plainly greyed Back, the layout fitted
// to those pictures inside the window that bg.png sizes, and the option file.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "apptest/picture_kit.h"
#include "domain/domain_option.h"
#include "domain/face_lookup.h"
#include "domain/face_map.h"
#include "util/app_util.h"
#include "util/image_util.h"
#include "window/text_measure.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// A button's images: normal, then current (hover) and pressed.
struct ButtonImages {
  const char* normal;
  const char* current;
  const char* pressed;
};
const ButtonImages kButtons[] = {
    {"image/base/next-normal.png", "image/base/next-current.png", "image/base/next-pressed.png"},
    {"image/base/ok-normal.png", "image/base/ok-current.png", "image/base/ok-pressed.png"},
    {"image/content/recover-normal.png", "image/content/recover-current.png", "image/content/recover-pressed.png"},
    {"image/content/back-normal.png", "image/content/back-current.png", "image/content/back-pressed.png"},
    {"image/toolbar/help-normal.png", "image/toolbar/help-current.png", "image/toolbar/help-pressed.png"},
    {"image/toolbar/home-normal.png", "image/toolbar/home-current.png", "image/toolbar/home-pressed.png"},
    {"image/titlebar/close_normal.png", "image/titlebar/close_hover.png", "image/titlebar/close_pressed.png"},
    {"image/titlebar/minimize_normal.png", "image/titlebar/minimize_hover.png", "image/titlebar/minimize_pressed.png"},
    {"image/titlebar/setting-normal.png", "image/titlebar/setting-current.png", "image/titlebar/setting-pressed.png"},
};
// In KindCode order.
const char* const kKindIcons[] = {
    "image/content/call-history.png", "image/content/contacts.png",    "image/content/messages.png",
    "image/content/notes.png",        "image/content/safari.png",      "image/content/calendar.png",
    "image/content/reminders.png",    "image/content/voice-memos.png", "image/content/camera-roll.png",
    "image/content/photos.png",
};
// Back's look while a job runs.
const char* const kBackDisabled = "image/content/back-disabled.png";
const char* const kPictures[] = {
    kBackDisabled,
    "image/base/bg.png",
    "image/base/bg2.png",
    "image/base/lock.png",
    "image/base/delete.png",
    "image/dialog/dialog_bg.png",
    "image/toolbar/application.png",
    "image/content/unload_picture.png",
};

// A chat bubble's pieces, with the offset of its texts from the bubble's x.
struct BubbleSide {
  const char* top;
  const char* center;
  const char* bottom;
  int text_offset;
};
const BubbleSide kIncoming = {"image/content/message/incoming_top.png", "image/content/message/incoming_center.png",
                              "image/content/message/incoming_bottom.png", 22};
const BubbleSide kOutgoing = {"image/content/message/outgoing_top.png", "image/content/message/outgoing_center.png",
                              "image/content/message/outgoing_bottom.png", 10};

// What the windows place on the pictures, as they place it.
const int kListRowHeight = 36;
const int kLabelRowHeight = 12;
const int kDescriptionPiece = 28;
const int kWrapWidth = 180;
const int kOutgoingX = 120;
const int kConversationWidth = 280;
const int kCallHistoryColumns = 140 + 150 + 130 + 100 + 102;
const int kPhotoGridColumns = 32 + 5 * 112;
const int kBackupColumns = 290 + 170 + 138;
const char* const kDescriptions[] = {
    "Select an iTunes backup file of your iOS device below to scan.",
    "If your iOS device is not listed here, it may be because iTunes has not made backup for the device.",
};
// A date as the grids, the chat view and the information dialog show it.
const char* const kDate = "2013-05-07 10:22:33";

wxSize SizeOf(const char* name) {
  const std::unique_ptr<wxBitmap> bitmap = ImageUtil::LoadSkinBitmap(name, wxBITMAP_TYPE_PNG);
  return bitmap ? ImageUtil::SizeOf(*bitmap) : wxSize();
}

// An invalid image where the picture is missing.
wxImage PixelsOf(const char* name) {
  const wxBitmap bitmap = ImageUtil::GetSkinBitmap(name, wxBITMAP_TYPE_PNG);
  return bitmap.IsOk() ? Pixels(bitmap) : wxImage();
}

wxFont SkinFont(int points, bool bold = false, bool underlined = false) {
  return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
                underlined, "Arial", wxFONTENCODING_ISO8859_1);
}

wxFont GuiFont(int points) {
  wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  font.SetPointSize(points);
  font.SetWeight(wxFONTWEIGHT_NORMAL);
  return font;
}

// The lowest contrast of `ink` against the pixels of `area` (clipped to the
// picture); 1, none, without a picture.
double LeastContrast(const wxImage& picture, wxRect area, const wxColour& ink) {
  if (!picture.IsOk()) return 1;
  area.Intersect(wxRect(picture.GetSize()));
  double least = 21;
  for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
    for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
      least = std::min(least, ContrastRatio(ink, ColourAt(picture, x, y)));
    }
  }
  return least;
}

// The highest contrast of a pixel of `picture` against `ground`: that of its
// ink.
double InkContrast(const wxImage& picture, const wxColour& ground) {
  double most = 1;
  for (int y = 0; y < picture.GetHeight(); ++y) {
    for (int x = 0; x < picture.GetWidth(); ++x) most = std::max(most, ContrastRatio(ground, ColourAt(picture, x, y)));
  }
  return most;
}

// The largest difference between two colour channels of a pixel: 0 for a
// grey, large for an accent.
int MostChroma(const wxImage& picture) {
  int most = 0;
  for (int y = 0; y < picture.GetHeight(); ++y) {
    for (int x = 0; x < picture.GetWidth(); ++x) {
      const wxColour c = ColourAt(picture, x, y);
      most = std::max(most, std::max({c.Red(), c.Green(), c.Blue()}) - std::min({c.Red(), c.Green(), c.Blue()}));
    }
  }
  return most;
}

// The picture `name` drawn at `at` on `ground`, as a button draws its image
// over its background piece; an invalid image where either is missing.
wxImage DrawnOn(const char* name, const char* ground, const wxPoint& at) {
  const wxBitmap picture = ImageUtil::GetSkinBitmap(name, wxBITMAP_TYPE_PNG);
  const wxBitmap under = ImageUtil::GetSkinBitmap(ground, wxBITMAP_TYPE_PNG);
  if (!picture.IsOk() || !under.IsOk()) return wxImage();
  wxBitmap piece = ImageUtil::GetSubBitmap(under, at.x, at.y, picture.GetWidth(), picture.GetHeight());
  {
    wxMemoryDC dc(piece);
    dc.DrawBitmap(picture, 0, 0, true);
  }
  return Pixels(piece);
}

struct Part {
  const char* what;
  wxRect rect;
};

// Every part lies inside `room`, and no two overlap.
void ExpectLaidOut(const wxSize& room, const std::vector<Part>& parts) {
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_FALSE(parts[i].rect.IsEmpty()) << parts[i].what;
    EXPECT_TRUE(wxRect(room).Contains(parts[i].rect)) << parts[i].what << " in " << room.x << "x" << room.y;
    for (size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(parts[i].rect.Intersects(parts[j].rect)) << parts[i].what << " and " << parts[j].what;
    }
  }
}

wxRect At(const wxPoint& position, const wxSize& size) { return wxRect(position, size); }

// `rect` moved by `by`: a child's rectangle in its parent's picture.
wxRect Shifted(wxRect rect, const wxPoint& by) {
  rect.Offset(by);
  return rect;
}

TEST(ShippedTheme, HoldsEveryPictureTheWindowsLoad) {
  ImageUtil::RegisterHandlers();
  AppUtil::Init();
  std::vector<const char*> names(std::begin(kPictures), std::end(kPictures));
  names.insert(names.end(), std::begin(kKindIcons), std::end(kKindIcons));
  for (const ButtonImages& button : kButtons)
    names.insert(names.end(), {button.normal, button.current, button.pressed});
  for (const BubbleSide& side : {kIncoming, kOutgoing}) names.insert(names.end(), {side.top, side.center, side.bottom});
  for (const char* name : names) EXPECT_NE(ImageUtil::LoadSkinBitmap(name, wxBITMAP_TYPE_PNG), nullptr) << name;
}

TEST(ShippedTheme, PicturesKeepTheSizesTheWindowsRelyOn) {
  ImageUtil::RegisterHandlers();
  AppUtil::Init();
  // A button keeps its size, the normal image's, in every state.
  for (const ButtonImages& button : kButtons) {
    const wxSize normal = SizeOf(button.normal);
    EXPECT_FALSE(normal.x == 0 || normal.y == 0) << button.normal;
    EXPECT_EQ(SizeOf(button.current), normal) << button.current;
    EXPECT_EQ(SizeOf(button.pressed), normal) << button.pressed;
  }
  EXPECT_EQ(SizeOf(kBackDisabled), SizeOf("image/content/back-normal.png"));
  // The tree's icons are used unscaled.
  for (const char* icon : kKindIcons) EXPECT_EQ(SizeOf(icon), wxSize(16, 16)) << icon;
  EXPECT_EQ(SizeOf("image/base/bg2.png"), SizeOf("image/base/bg.png"));
  // The backup name's icon fits its row; the delete mark is centred by the lock's height.
  const wxSize lock = SizeOf("image/base/lock.png");
  EXPECT_GT(lock.y, 0);
  EXPECT_LE(lock.y, kListRowHeight);
  EXPECT_EQ(SizeOf("image/base/delete.png").y, lock.y);
  // The stand-in of a thumbnail is no larger than a thumbnail.
  const wxSize unload = SizeOf("image/content/unload_picture.png");
  EXPECT_LE(unload.x, 100);
  EXPECT_LE(unload.y, 100);
}

// A bubble's pieces stack into one shape wider than its texts, light under
// the black date and lines.
TEST(ShippedTheme, ChatBubblesHoldTheirTexts) {
  ImageUtil::RegisterHandlers();
  AppUtil::Init();
  const wxSize date = MeasureText(kDate, wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  for (const BubbleSide& side : {kIncoming, kOutgoing}) {
    const wxSize top = SizeOf(side.top);
    const wxSize center = SizeOf(side.center);
    EXPECT_GT(top.x, side.text_offset + kWrapWidth) << side.top;
    EXPECT_EQ(center.x, top.x) << side.center;
    EXPECT_EQ(SizeOf(side.bottom).x, top.x) << side.bottom;
    EXPECT_GT(center.y, 0) << side.center;
    // The date stands 2 px below the top piece's top, inside it.
    EXPECT_GE(top.y, 2 + date.y) << side.top;
    EXPECT_GE(LeastContrast(PixelsOf(side.top), wxRect(side.text_offset, 2, date.x, date.y), *wxBLACK), 7) << side.top;
    EXPECT_GE(LeastContrast(PixelsOf(side.center), wxRect(side.text_offset, 0, kWrapWidth, center.y), *wxBLACK), 7)
        << side.center;
  }
}

class ShippedLayout : public testing::Test {
 protected:
  void SetUp() override {
    ImageUtil::RegisterHandlers();
    AppUtil::Init();
    testing::internal::CaptureStderr();
    ASSERT_EQ(ParseFaceXml(AppUtil::GetResourceDir() + "/Themes/face.xml"), 0);
    ASSERT_EQ(testing::internal::GetCapturedStderr(), "");
    window_ = SizeOf("image/base/bg.png");
    ASSERT_FALSE(window_.x == 0 || window_.y == 0);
    // A hidden frame gives the native sizes of a scroll bar and a check box.
    frame_ = new wxFrame(nullptr, wxID_ANY, "");
    scroll_bar_ = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, frame_);
    check_all_ = (new wxCheckBox(frame_, wxID_ANY, "Check All"))->GetBestSize();
  }
  void TearDown() override {
    if (frame_) frame_->Destroy();
    wxtest::Pump();
    FaceMapClear();
  }

  // A screen's rectangle, which must lie inside the window.
  wxRect Screen(const char* key) const {
    const wxRect screen = FaceLookup::Rect(key);
    EXPECT_TRUE(wxRect(window_).Contains(screen)) << key;
    return screen;
  }

  wxSize window_;
  wxFrame* frame_ = nullptr;
  int scroll_bar_ = 0;
  wxSize check_all_;
};

TEST_F(ShippedLayout, HoldsEveryKeyTheWindowsRead) {
  const char* const keys[] = {
      "/face/titlewindow",
      "/face/toolwindow",
      "/face/toolwindow/textcolour",
      "/face/toolwindow/titlefont",
      "/face/listwindow",
      "/face/listwindow/description1",
      "/face/listwindow/description1/font",
      "/face/listwindow/description2",
      "/face/listwindow/description2/font",
      "/face/listwindow/grid",
      "/face/listwindow/scan-button",
      "/face/listwindow/grid-label",
      "/face/kindwindow",
      "/face/kindwindow/recover-button",
      "/face/kindwindow/back-button",
      "/face/kindwindow/gauge",
      "/face/kindwindow/treectrl",
      "/face/kindwindow/treectrl/colour",
      "/face/kindwindow/grid",
      "/face/kindwindow/grid-label",
  };
  for (const char* key : keys) EXPECT_NE(FaceLookup::Find(key), nullptr) << key;
}

// The title bar spans the window from x 0, its buttons right to left against
// the window's width, 1 px apart.
TEST_F(ShippedLayout, TitleBarCarriesItsButtons) {
  const wxRect title = Screen("/face/titlewindow");
  EXPECT_EQ(title.x, 0);
  EXPECT_EQ(title.width, window_.x);
  const wxSize close = SizeOf("image/titlebar/close_normal.png");
  const wxSize minimize = SizeOf("image/titlebar/minimize_normal.png");
  const wxSize setting = SizeOf("image/titlebar/setting-normal.png");
  const wxPoint close_at(window_.x - close.x, 0);
  const wxPoint minimize_at(close_at.x - minimize.x - 1, 0);
  const wxPoint setting_at(minimize_at.x - setting.x - 1, 0);
  ExpectLaidOut(
      title.GetSize(),
      {{"setting", At(setting_at, setting)}, {"minimize", At(minimize_at, minimize)}, {"close", At(close_at, close)}});
}

// The tool bar's icon, the maker's line at y 8 over the bold product line
// ending 8 px above the bottom, and Help and Home at the bottom right, all in
// the layout's text colour, legible on the skin.
TEST_F(ShippedLayout, ToolBarHoldsItsTextsLegibly) {
  const wxRect tool = Screen("/face/toolwindow");
  const wxSize icon = SizeOf("image/toolbar/application.png");
  const wxSize help = SizeOf("image/toolbar/help-normal.png");
  const wxSize home = SizeOf("image/toolbar/home-normal.png");
  const wxSize maker = MeasureText(GetCompanyName(), GuiFont(FaceLookup::PointSize("/face/toolwindow/titlefont")));
  // The whole product name: the tool bar draws it shorter.
  const wxSize product = MeasureText(GetProductName(), SkinFont(20, true));
  const wxPoint help_at(tool.width - help.x - 4, tool.height - help.y - 2);
  const wxRect maker_rect = At(wxPoint(100, 8), maker);
  const wxRect product_rect = At(wxPoint(100, tool.height - product.y - 8), product);
  ExpectLaidOut(tool.GetSize(), {{"icon", At(wxPoint(20, (tool.height - icon.y) / 2), icon)},
                                 {"maker", maker_rect},
                                 {"product", product_rect},
                                 {"home", At(wxPoint(help_at.x - home.x, help_at.y), home)},
                                 {"help", At(help_at, help)}});
  const wxImage bg = PixelsOf("image/base/bg.png");
  const wxColour text = FaceLookup::Colour("/face/toolwindow/textcolour");
  for (const wxRect& line : {maker_rect, product_rect}) {
    EXPECT_GE(LeastContrast(bg, Shifted(line, tool.GetPosition()), text), 4.5);
  }
}

// The two description lines in their pieces, the backup grid wide enough for
// its three columns beside a scroll bar, and Next.
TEST_F(ShippedLayout, BackupListFitsItsLinesAndGrid) {
  const wxRect list = Screen("/face/listwindow");
  const wxImage bg = PixelsOf("image/base/bg.png");
  std::vector<Part> parts;
  const char* const lines[][2] = {{"/face/listwindow/description1", "/face/listwindow/description1/font"},
                                  {"/face/listwindow/description2", "/face/listwindow/description2/font"}};
  for (size_t i = 0; i < std::size(lines); ++i) {
    const int points = FaceLookup::PointSize(lines[i][1]);
    EXPECT_LE(points, 14) << lines[i][1];
    const bool bold = i == 0 && FaceLookup::Bold(lines[i][1]);
    const wxRect text = At(FaceLookup::Position(lines[i][0]), MeasureText(kDescriptions[i], SkinFont(points, bold)));
    // Each label is erased from a piece 28 px high, to the window's right edge.
    EXPECT_LE(text.height, kDescriptionPiece) << lines[i][0];
    EXPECT_LE(text.y + kDescriptionPiece, list.height) << lines[i][0];
    EXPECT_GE(
        LeastContrast(bg, Shifted(text, list.GetPosition()), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)), 4.5)
        << lines[i][0];
    parts.push_back({lines[i][0], text});
  }
  const wxRect grid = FaceLookup::Rect("/face/listwindow/grid");
  EXPECT_GE(grid.width, kBackupColumns + scroll_bar_);
  parts.push_back({"grid", grid});
  parts.push_back(
      {"next", At(FaceLookup::Position("/face/listwindow/scan-button"), SizeOf("image/base/next-normal.png"))});
  ExpectLaidOut(list.GetSize(), parts);
}

// The tree beside the item grids, which are wide enough for the call history's
// columns, five photos and the chat view beside the conversations; Check All
// on white under them; the gauge, Back and Recover.
TEST_F(ShippedLayout, DataScreenFitsTreeGridsAndCheckAll) {
  const wxRect kind = Screen("/face/kindwindow");
  const wxRect grid = FaceLookup::Rect("/face/kindwindow/grid");
  const int chat_view = kConversationWidth + kOutgoingX + SizeOf(kOutgoing.top).x;
  EXPECT_GE(grid.width, std::max({kCallHistoryColumns, kPhotoGridColumns, chat_view}) + scroll_bar_);
  const wxRect check_all = At(wxPoint(grid.x + 4, grid.y + grid.height + 2), check_all_);
  ExpectLaidOut(
      kind.GetSize(),
      {{"tree", FaceLookup::Rect("/face/kindwindow/treectrl")},
       {"grid", grid},
       {"check all", check_all},
       {"gauge", FaceLookup::Rect("/face/kindwindow/gauge")},
       {"back", At(FaceLookup::Position("/face/kindwindow/back-button"), SizeOf("image/content/back-normal.png"))},
       {"recover",
        At(FaceLookup::Position("/face/kindwindow/recover-button"), SizeOf("image/content/recover-normal.png"))}});
  // The check box paints itself white.
  const wxImage bg2 = PixelsOf("image/base/bg2.png");
  const wxRect under = Shifted(check_all, kind.GetPosition());
  for (const wxPoint& corner :
       {under.GetTopLeft(), under.GetTopRight(), under.GetBottomLeft(), under.GetBottomRight()}) {
    EXPECT_EQ(HexAt(bg2, corner.x, corner.y), wxString("#FFFFFF")) << corner.x << "," << corner.y;
  }
  // The column labels fit their row.
  for (const char* key : {"/face/listwindow/grid-label", "/face/kindwindow/grid-label"}) {
    EXPECT_LE(MeasureText("Serial Number", SkinFont(FaceLookup::PointSize(key))).y, kLabelRowHeight) << key;
  }
}

// Back while a job runs is plainly greyed: its arrow and label lose the
// accent and recede well below the enabled Back's contrast, and still show.
TEST_F(ShippedLayout, DisabledBackIsPlainlyGreyed) {
  const wxPoint at = FaceLookup::Position("/face/kindwindow") + FaceLookup::Position("/face/kindwindow/back-button");
  const wxColour ground = ColourAt(PixelsOf("image/base/bg2.png"), at.x - 1, at.y + 17);
  const wxImage enabled = DrawnOn("image/content/back-normal.png", "image/base/bg2.png", at);
  const wxImage disabled = DrawnOn(kBackDisabled, "image/base/bg2.png", at);
  ASSERT_TRUE(enabled.IsOk() && disabled.IsOk());
  EXPECT_GE(InkContrast(enabled, ground), 4.5);
  EXPECT_GE(MostChroma(enabled), 96);
  const double greyed = InkContrast(disabled, ground);
  EXPECT_LE(greyed, 3.0);
  EXPECT_GE(greyed, 2.0);
  EXPECT_LE(MostChroma(disabled), 24);
}

// The About box and the file-information dialog share one picture: a dark
// band under the white title and the buttons at its right, the About lines
// at y 120 and 180 above OK 30 px in, and eight rows from y 60 above OK 10 px in.
TEST_F(ShippedLayout, DialogPictureHoldsBothDialogs) {
  const wxSize dialog = SizeOf("image/dialog/dialog_bg.png");
  EXPECT_GE(dialog.x, 360);
  EXPECT_GE(dialog.y, 400);
  const wxSize close = SizeOf("image/titlebar/close_normal.png");
  const wxSize minimize = SizeOf("image/titlebar/minimize_normal.png");
  const wxSize ok = SizeOf("image/base/ok-normal.png");
  const wxPoint close_at(dialog.x - close.x, 2);
  const wxPoint minimize_at(close_at.x - minimize.x - 1, 2);
  const wxSize about = MeasureText("About", SkinFont(10, true));
  const wxRect title(20, 10, minimize_at.x - 20, about.y);
  EXPECT_GE(title.width, about.x);
  EXPECT_GE(LeastContrast(PixelsOf("image/dialog/dialog_bg.png"), At(title.GetPosition(), about), *wxWHITE), 4.5);
  const std::vector<Part> title_bar = {
      {"title", title}, {"minimize", At(minimize_at, minimize)}, {"close", At(close_at, close)}};

  std::vector<Part> about_box = title_bar;
  const wxSize version = MeasureText(GetProductName() + " " + GetVersion(), SkinFont(9));
  const wxSize link = MeasureText("Click here to product page", SkinFont(9, false, true));
  about_box.push_back({"version", wxRect((dialog.x - version.x) / 2, 120, version.x, version.y)});
  about_box.push_back({"link", wxRect((dialog.x - link.x) / 2, 180, link.x, link.y)});
  about_box.push_back({"ok", At(wxPoint(dialog.x - ok.x - 30, dialog.y - ok.y - 30), ok)});
  ExpectLaidOut(dialog, about_box);

  std::vector<Part> information = title_bar;
  const wxFont label_font = SkinFont(10, true);
  const wxSize label = MeasureText("Name:", label_font);
  const int value_x = 20 + label.x + 56;
  const int value_width = dialog.x - value_x - 20;
  EXPECT_GE(value_width, MeasureText(kDate, SkinFont(10)).x);
  const char* const rows[] = {"name", "type", "location", "size", "created", "modified", "contains", "description"};
  for (size_t i = 0; i < std::size(rows); ++i) {
    const int y = 60 + static_cast<int>(i) * (label.y + 20);
    information.push_back({rows[i], wxRect(20, y, value_x + value_width - 20, std::max(label.y, 18))});
  }
  information.push_back({"ok", At(wxPoint(dialog.x - ok.x - 10, dialog.y - ok.y - 10), ok)});
  ExpectLaidOut(dialog, information);
}

TEST(ShippedResources, TheOptionFileGivesTheProductsPages) {
  AppUtil::Init();
  DomainOption option(GetOptionFilePath());
  ASSERT_TRUE(option.Load());
  for (const wxString& page : {option.GetHelpUrl(), option.GetSupportUrl(), option.GetProductPageUrl()}) {
    EXPECT_TRUE(page.StartsWith("http://www.example.com/")) << page;
  }
}

}  // namespace
}  // namespace app
