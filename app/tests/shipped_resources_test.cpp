// The layout and option files that the build puts into the resource folder
// (the build tree above the test program) load and hold what the windows read.
#include <gtest/gtest.h>

#include "domain/domain_option.h"
#include "domain/face_lookup.h"
#include "domain/face_map.h"
#include "util/app_util.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Keys read as position and size, within an 800 by 600 window.
const char* const kAreaKeys[] = {
    "/face/titlewindow",        "/face/toolwindow",        "/face/listwindow",       "/face/kindwindow",
    "/face/listwindow/grid",    "/face/kindwindow/gauge",  "/face/kindwindow/treectrl", "/face/kindwindow/grid",
};
const char* const kPositionKeys[] = {
    "/face/listwindow/description1", "/face/listwindow/description2", "/face/listwindow/scan-button",
    "/face/kindwindow/recover-button", "/face/kindwindow/back-button",
};
const char* const kFontKeys[] = {
    "/face/toolwindow/titlefont",         "/face/listwindow/description1/font", "/face/listwindow/description2/font",
    "/face/listwindow/grid-label",        "/face/kindwindow/grid-label",
};
const char* const kColourKeys[] = {"/face/toolwindow/textcolour", "/face/kindwindow/treectrl/colour"};

TEST(ShippedResources, TheLayoutHoldsEveryKeyTheWindowsRead) {
  AppUtil::Init();
  testing::internal::CaptureStderr();
  ASSERT_EQ(ParseFaceXml(AppUtil::GetResourceDir() + "/Themes/face.xml"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const wxRect window(0, 0, 800, 600);
  for (const char* key : kAreaKeys) {
    ASSERT_NE(FaceLookup::Find(key), nullptr) << key;
    const FaceRect area = FaceLookup::Rect(key);
    EXPECT_FALSE(area.IsEmpty()) << key;
    EXPECT_TRUE(window.Contains(area)) << key;
  }
  for (const char* key : kPositionKeys) {
    ASSERT_NE(FaceLookup::Find(key), nullptr) << key;
    EXPECT_TRUE(window.Contains(FaceLookup::Position(key))) << key;
  }
  for (const char* key : kFontKeys) {
    ASSERT_NE(FaceLookup::Find(key), nullptr) << key;
    EXPECT_GT(FaceLookup::Find(key)->height, 0) << key;
  }
  for (const char* key : kColourKeys) EXPECT_NE(FaceLookup::Find(key), nullptr) << key;
  FaceMapClear();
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
