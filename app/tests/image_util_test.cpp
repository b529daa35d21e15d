// Theme images from an archive the test writes, cutting and tiling read back
// pixel by pixel, and the archive that the build ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "domain/domain_ib.h"
#include "kit/backup_kit.h"
#include "apptest/picture_kit.h"
#include "util/app_util.h"
#include "util/image_util.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

const wxColour kRed(255, 0, 0);
const wxColour kGreen(0, 255, 0);
const wxColour kBlue(0, 0, 255);
const wxColour kWhite(255, 255, 255);
const wxColour kBlack(0, 0, 0);

// Alpha values around a keying threshold of 128.
const unsigned char kAlphas[] = {0, 1, 64, 127, 128, 200, 255};

// Each pixel its own colour, so that a cut shows where it came from.
wxColour SourceColour(int x, int y) { return wxColour(40 * x, 60 * y, 100); }

wxImage SourceImage() {
  wxImage image(6, 4, false);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      const wxColour colour = SourceColour(x, y);
      image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
    }
  }
  return image;
}

wxImage AlphaImage() {
  wxImage image = SolidImage(std::size(kAlphas), 1, wxColour(10, 20, 30));
  image.InitAlpha();
  for (size_t x = 0; x < std::size(kAlphas); ++x) image.SetAlpha(x, 0, kAlphas[x]);
  return image;
}

// Blue, with a red first and a green last pixel, so that each copy's corners show.
wxImage TileImage() {
  wxImage image = SolidImage(10, 10, kBlue);
  image.SetRGB(0, 0, 255, 0, 0);
  image.SetRGB(9, 9, 0, 255, 0);
  return image;
}

wxBitmap WhiteBitmap(int width, int height) { return wxBitmap(SolidImage(width, height, kWhite)); }

class ThemeImages : public testing::Test {
 protected:
  ThemeImages() {
    ImageUtil::RegisterHandlers();
    WriteZip(archive_, {{"image/solid/red.png", EncodeImage(SolidImage(4, 3, kRed), wxBITMAP_TYPE_PNG)},
                        {"image/alpha.png", EncodeImage(AlphaImage(), wxBITMAP_TYPE_PNG)},
                        {"image/source.png", EncodeImage(SourceImage(), wxBITMAP_TYPE_PNG)},
                        {"image/tile.png", EncodeImage(TileImage(), wxBITMAP_TYPE_PNG)},
                        {"image/broken.png", "this is no picture"}});
    ImageUtil::SetThemeArchive(wxString::FromUTF8(archive_));
  }
  ~ThemeImages() override { ImageUtil::SetThemeArchive(wxString()); }

  // A blank and a '#' in the path: the archive's location is a URL.
  kit::TempDir dir_{"theme #1"};
  std::string archive_ = dir_.path() + "/Themes/default.zip";
};

TEST_F(ThemeImages, LoadsAnEntryAsABitmap) {
  std::unique_ptr<wxBitmap> red = ImageUtil::LoadSkinBitmap("image/solid/red.png", wxBITMAP_TYPE_PNG);
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(ImageUtil::SizeOf(*red), wxSize(4, 3));
  const wxImage pixels = Pixels(*red);
  EXPECT_EQ(HexAt(pixels, 0, 0), Hex(kRed));
  EXPECT_EQ(HexAt(pixels, 3, 2), Hex(kRed));
  EXPECT_EQ(ImageUtil::SizeOf(ImageUtil::GetSkinBitmap("image/solid/red.png", wxBITMAP_TYPE_PNG)), wxSize(4, 3));
}

TEST_F(ThemeImages, MissingOrUndecodableEntriesGiveNothing) {
  struct Case {
    const char* archive;  // nullptr: the test's archive
    const char* entry;
  };
  const std::string nowhere = dir_.path() + "/none.zip";
  const Case cases[] = {
      {nullptr, "image/solid/blue.png"},
      {nullptr, "image/solid"},
      {nullptr, "image/broken.png"},
      {nullptr, "image/solid/red.png/"},
      {nowhere.c_str(), "image/solid/red.png"},
  };
  for (const Case& c : cases) {
    ImageUtil::SetThemeArchive(wxString::FromUTF8(c.archive != nullptr ? c.archive : archive_.c_str()));
    EXPECT_EQ(ImageUtil::LoadSkinBitmap(c.entry, wxBITMAP_TYPE_PNG), nullptr) << c.entry;
    EXPECT_EQ(ImageUtil::LoadSkinBitmapKeyed(c.entry, 128, wxBITMAP_TYPE_PNG), nullptr) << c.entry;
    const wxBitmap none = ImageUtil::GetSkinBitmap(c.entry, wxBITMAP_TYPE_PNG);
    EXPECT_FALSE(none.IsOk()) << c.entry;
    EXPECT_EQ(ImageUtil::SizeOf(none), wxSize(0, 0)) << c.entry;
  }
  // A PNG entry asked for as another type does not decode either.
  ImageUtil::SetThemeArchive(wxString::FromUTF8(archive_));
  EXPECT_EQ(ImageUtil::LoadSkinBitmap("image/solid/red.png", wxBITMAP_TYPE_JPEG), nullptr);
}

TEST_F(ThemeImages, KeepsPartialAlpha) {
  std::unique_ptr<wxBitmap> bitmap = ImageUtil::LoadSkinBitmap("image/alpha.png", wxBITMAP_TYPE_PNG);
  ASSERT_NE(bitmap, nullptr);
  const wxImage pixels = Pixels(*bitmap);
  ASSERT_TRUE(pixels.HasAlpha());
  for (size_t x = 0; x < std::size(kAlphas); ++x) EXPECT_EQ(pixels.GetAlpha(x, 0), kAlphas[x]) << x;
}

TEST_F(ThemeImages, KeyedLoadClearsFaintPixelsOnly) {
  std::unique_ptr<wxBitmap> bitmap = ImageUtil::LoadSkinBitmapKeyed("image/alpha.png", 128, wxBITMAP_TYPE_PNG);
  ASSERT_NE(bitmap, nullptr);
  const wxImage pixels = Pixels(*bitmap);
  ASSERT_TRUE(pixels.HasAlpha());
  const unsigned char keyed[] = {0, 0, 0, 0, 128, 200, 255};
  for (size_t x = 0; x < std::size(keyed); ++x) EXPECT_EQ(pixels.GetAlpha(x, 0), keyed[x]) << x;
  EXPECT_EQ(HexAt(pixels, 6, 0), Hex(wxColour(10, 20, 30)));

  // An image without alpha comes through as it is.
  std::unique_ptr<wxBitmap> red = ImageUtil::LoadSkinBitmapKeyed("image/solid/red.png", 128, wxBITMAP_TYPE_PNG);
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(HexAt(Pixels(*red), 1, 1), Hex(kRed));
}

TEST_F(ThemeImages, CutsARectanglePixelByPixel) {
  const wxBitmap source = ImageUtil::GetSkinBitmap("image/source.png", wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(source.IsOk());
  const wxRect cuts[] = {{0, 0, 6, 4}, {2, 1, 3, 2}, {5, 3, 1, 1}};
  for (const wxRect& cut : cuts) {
    const wxBitmap piece = ImageUtil::GetSubBitmap(source, cut.x, cut.y, cut.width, cut.height);
    ASSERT_EQ(ImageUtil::SizeOf(piece), cut.GetSize());
    const wxImage pixels = Pixels(piece);
    for (int y = 0; y < cut.height; ++y) {
      for (int x = 0; x < cut.width; ++x) {
        EXPECT_EQ(HexAt(pixels, x, y), Hex(SourceColour(cut.x + x, cut.y + y))) << x << "," << y;
      }
    }
  }
  std::unique_ptr<wxBitmap> owned = ImageUtil::CreateSubBitmap(source, 2, 1, 3, 2);
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(HexAt(Pixels(*owned), 2, 1), Hex(SourceColour(4, 2)));
}

TEST_F(ThemeImages, WhatACutDoesNotCoverIsBlack) {
  // Masked out, and past the source's edge.
  wxImage masked = SourceImage();
  masked.SetRGB(1, 1, 255, 0, 255);
  masked.SetMaskColour(255, 0, 255);
  const wxBitmap source(masked);
  const wxImage pixels = Pixels(ImageUtil::GetSubBitmap(source, 1, 1, 7, 4));
  ASSERT_TRUE(pixels.IsOk());
  EXPECT_EQ(HexAt(pixels, 0, 0), Hex(kBlack));
  EXPECT_EQ(HexAt(pixels, 1, 0), Hex(SourceColour(2, 1)));
  EXPECT_EQ(HexAt(pixels, 4, 2), Hex(SourceColour(5, 3)));
  EXPECT_EQ(HexAt(pixels, 5, 0), Hex(kBlack));
  EXPECT_EQ(HexAt(pixels, 0, 3), Hex(kBlack));
  EXPECT_EQ(HexAt(pixels, 6, 3), Hex(kBlack));
}

TEST_F(ThemeImages, EmptyOrOutsideCutsGiveNothing) {
  const wxBitmap source = ImageUtil::GetSkinBitmap("image/source.png", wxBITMAP_TYPE_PNG);
  const wxRect cuts[] = {{0, 0, 0, 3}, {0, 0, 3, 0}, {0, 0, -2, 2}, {6, 0, 2, 2}, {-3, 0, 3, 2}, {0, 4, 1, 1}};
  for (const wxRect& cut : cuts) {
    EXPECT_FALSE(ImageUtil::GetSubBitmap(source, cut.x, cut.y, cut.width, cut.height).IsOk()) << cut.x << "," << cut.y;
    EXPECT_EQ(ImageUtil::CreateSubBitmap(source, cut.x, cut.y, cut.width, cut.height), nullptr);
  }
  EXPECT_FALSE(ImageUtil::GetSubBitmap(wxNullBitmap, 0, 0, 2, 2).IsOk());
}

TEST_F(ThemeImages, TilesCoverTheTargetCutAtItsEdges) {
  const wxBitmap tile = ImageUtil::GetSkinBitmap("image/tile.png", wxBITMAP_TYPE_PNG);
  wxBitmap target = WhiteBitmap(25, 12);
  EXPECT_TRUE(ImageUtil::TileBitmap(target, tile));
  const wxImage pixels = Pixels(target);
  for (int x : {0, 10, 20}) {
    for (int y : {0, 10}) EXPECT_EQ(HexAt(pixels, x, y), Hex(kRed)) << x << "," << y;
  }
  for (int x : {9, 19}) EXPECT_EQ(HexAt(pixels, x, 9), Hex(kGreen)) << x;
  // The last column is 5 wide and the last row 2 high: their far corners are
  // the tile's (4, 1), and nothing is left white.
  EXPECT_EQ(HexAt(pixels, 24, 11), Hex(kBlue));
  EXPECT_EQ(HexAt(pixels, 24, 9), Hex(kBlue));
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 25; ++x) ASSERT_NE(HexAt(pixels, x, y), Hex(kWhite)) << x << "," << y;
  }
}

TEST_F(ThemeImages, EmptyTileOrTargetIsLeftAlone) {
  wxBitmap target = WhiteBitmap(5, 5);
  EXPECT_TRUE(ImageUtil::TileBitmap(target, wxNullBitmap));
  EXPECT_EQ(HexAt(Pixels(target), 2, 2), Hex(kWhite));
  wxBitmap none;
  EXPECT_TRUE(ImageUtil::TileBitmap(none, ImageUtil::GetSkinBitmap("image/tile.png", wxBITMAP_TYPE_PNG)));
  EXPECT_FALSE(none.IsOk());
}

std::string Canonical(const wxString& path) { return std::filesystem::canonical(path.utf8_string()).string(); }

// The resource folder of a test program is the build tree above build/tests.
TEST(ShippedTheme, TheBuildTreeHoldsTheArchiveWithItsPictures) {
  ImageUtil::RegisterHandlers();
  AppUtil::Init();
  ASSERT_TRUE(std::filesystem::exists(ImageUtil::ThemeArchive().utf8_string()));
  EXPECT_EQ(Canonical(ImageUtil::ThemeArchive()), Canonical(KV_BUILD_DIR "/Themes/default.zip"));
  const wxBitmap unload = ImageUtil::GetSkinBitmap(DomainIB::kUnloadPicture, wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(unload.IsOk());
  EXPECT_EQ(ImageUtil::SizeOf(unload), wxSize(100, 100));
  // Drawn, not blank: the centre of the slash is neither the background nor transparent.
  const wxImage pixels = Pixels(unload);
  EXPECT_NE(HexAt(pixels, 50, 50), HexAt(pixels, 10, 10));
  if (pixels.HasAlpha()) {
    EXPECT_EQ(pixels.GetAlpha(50, 50), 255);
  }
}

}  // namespace
}  // namespace app
