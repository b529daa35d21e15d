// The layout file: which element paths it stores with which numbers, what a
// broken or missing file leaves behind, and the typed look-ups' defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "domain/face_lookup.h"
#include "domain/face_map.h"
#include "kit/backup_kit.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

struct Entry {
  std::string key;
  int x, y, width, height;
  bool operator==(const Entry& o) const {
    return key == o.key && x == o.x && y == o.y && width == o.width && height == o.height;
  }
  bool operator<(const Entry& o) const { return key < o.key; }
};

void PrintTo(const Entry& e, std::ostream* out) {
  *out << e.key << " {" << e.x << ", " << e.y << ", " << e.width << ", " << e.height << "}";
}

std::vector<Entry> MapEntries() {
  std::vector<Entry> entries;
  for (const auto& [key, rect] : *FaceMap) entries.push_back({key.utf8_string(), rect->x, rect->y, rect->width, rect->height});
  return entries;
}

std::vector<Entry> Sorted(std::vector<Entry> entries) {
  std::sort(entries.begin(), entries.end());
  return entries;
}

class FaceMapTest : public testing::Test {
 protected:
  void SetUp() override { FaceMapClear(); }
  void TearDown() override { FaceMapClear(); }

  // Parses `document` from a fresh file; returns what it wrote to stderr.
  std::string Parse(const std::string& document, int expected = 0) {
    kit::WriteFile(path_, document);
    FaceMapClear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ParseFaceXml(wxString::FromUTF8(path_)), expected);
    return testing::internal::GetCapturedStderr();
  }

  kit::TempDir dir_{"face"};
  const std::string path_ = dir_.path() + "/face.xml";
};

struct DocumentCase {
  const char* name;
  std::string document;
  std::vector<Entry> entries;
};

TEST_F(FaceMapTest, StoresEachElementWithAttributesUnderItsPath) {
  const DocumentCase cases[] = {
      {"x and an other name",
       "<face><listwindow><description1><font x=\"1\" size=\"14\"/></description1></listwindow></face>",
       {{"/face/listwindow/description1/font", 1, 0, 0, 14}}},
      {"only a width", "<face><grid width=\"600\"/></face>", {{"/face/grid", 0, 0, 600, 0}}},
      {"the second sibling of a name replaces the first whole",
       "<face><gauge x=\"1\" y=\"2\" width=\"3\" height=\"4\"/><gauge x=\"9\"/></face>",
       {{"/face/gauge", 9, 0, 0, 0}}},
      {"numbers read as atoi reads them",
       "<face><a x=\"12px\" y=\"abc\" width=\"-5\" height=\" +7\"/></face>",
       {{"/face/a", 12, 0, -5, 7}}},
      {"numbers beyond int are held to its range",
       "<face><a x=\"99999999999\" y=\"-99999999999\"/></face>",
       {{"/face/a", INT_MAX, INT_MIN, 0, 0}}},
      {"the last attribute that sets the height wins",
       "<face><f size=\"10\" height=\"11\" pt=\"12\"/></face>",
       {{"/face/f", 0, 0, 0, 12}}},
      {"every level with attributes, text, comments and instructions ignored",
       "<face x=\"5\"><!-- c --><?skin v?><kindwindow x=\"1\">text<treectrl><colour x=\"1\" y=\"2\" width=\"3\"/>"
       "</treectrl></kindwindow></face>",
       {{"/face", 5, 0, 0, 0}, {"/face/kindwindow", 1, 0, 0, 0}, {"/face/kindwindow/treectrl/colour", 1, 2, 3, 0}}},
      {"an outermost element of another name", "<skin><listwindow x=\"1\"/></skin>", {{"/skin/listwindow", 1, 0, 0, 0}}},
      {"names in the declared encoding",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><face><caf\xe9 x=\"1\"/></face>",
       {{"/face/caf\xc3\xa9", 1, 0, 0, 0}}},
  };
  for (const DocumentCase& c : cases) {
    EXPECT_EQ(Parse(c.document), "") << c.name;
    EXPECT_EQ(MapEntries(), Sorted(c.entries)) << c.name;
  }
}

struct MalformedCase {
  const char* name;
  std::string document;
  std::string error;  // the line's text before the path; empty: no line
  std::vector<Entry> entries;
};

// 80 elements, about 1.7 KB, then an error on line 82.
MalformedCase ErrorPastTheFirstPiece() {
  MalformedCase c{"an error past the first 1024 bytes", "<face>\n", "mismatched tag at line 82 ->", {}};
  for (int i = 0; i < 80; ++i) {
    const std::string name = "item" + std::to_string(i);
    c.document += "  <" + name + " x=\"" + std::to_string(i) + "\"/>\n";
    c.entries.push_back({"/face/" + name, i, 0, 0, 0});
  }
  c.document += "  <broken y=\"1\"></face>\n  <after x=\"2\"/>\n";
  c.entries.push_back({"/face/broken", 0, 1, 0, 0});
  return c;
}

TEST_F(FaceMapTest, ABrokenFileKeepsWhatCameBeforeTheError) {
  const MalformedCase cases[] = {
      {"a mismatched tag",
       "<face>\n<a x=\"1\"/>\n<b x=\"2\"><c x=\"3\"></b>\n<d x=\"4\"/></face>",
       "mismatched tag at line 3 ->",
       {{"/face/a", 1, 0, 0, 0}, {"/face/b", 2, 0, 0, 0}, {"/face/b/c", 3, 0, 0, 0}}},
      {"not XML", "just text", "syntax error at line 1 ->", {}},
      {"an element left open at the end is not reported", "<face><a x=\"1\"/><b>", "", {{"/face/a", 1, 0, 0, 0}}},
      {"a tag cut off at the end is not reported", "<face><a x=\"1\"/><b x=", "", {{"/face/a", 1, 0, 0, 0}}},
      {"a character cut off at the end is not reported", "<face><a x=\"1\"/>\xC3", "", {{"/face/a", 1, 0, 0, 0}}},
      {"an empty file", "", "", {}},
      // Expat finds this only once it knows that nothing follows.
      {"text after the outermost element at the end", "<face><a x=\"1\"/></face>\nrest",
       "junk after document element at line 2 ->", {{"/face/a", 1, 0, 0, 0}}},
      ErrorPastTheFirstPiece(),
  };
  for (const MalformedCase& c : cases) {
    const std::string line = c.error.empty() ? "" : c.error + path_ + "\n";
    EXPECT_EQ(Parse(c.document), line) << c.name;
    EXPECT_EQ(MapEntries(), Sorted(c.entries)) << c.name;
  }
}

TEST_F(FaceMapTest, AFileThatCannotBeOpenedLeavesTheMapAsItWas) {
  Parse("<face><grid x=\"1\"/></face>");
  testing::internal::CaptureStderr();
  EXPECT_EQ(ParseFaceXml(wxString::FromUTF8(dir_.path() + "/missing.xml")), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(MapEntries(), (std::vector<Entry>{{"/face/grid", 1, 0, 0, 0}}));
}

TEST_F(FaceMapTest, TypedLookUps) {
  Parse(
      "<face><colour x=\"300\" y=\"-4\" width=\"128\"/><zero size=\"0\"/><negative size=\"-3\"/>"
      "<font x=\"2\" size=\"14\"/><box x=\"1\" y=\"2\" width=\"3\" height=\"4\"/></face>");
  EXPECT_EQ(FaceLookup::Colour("/face/colour"), wxColour(255, 0, 128, wxALPHA_OPAQUE));
  EXPECT_EQ(FaceLookup::PointSize("/face/font"), 14);
  EXPECT_TRUE(FaceLookup::Bold("/face/font"));
  EXPECT_EQ(FaceLookup::PointSize("/face/zero"), 9);
  EXPECT_EQ(FaceLookup::PointSize("/face/negative"), 9);
  EXPECT_FALSE(FaceLookup::Bold("/face/zero"));
  EXPECT_EQ(FaceLookup::Rect("/face/box"), wxRect(1, 2, 3, 4));
  EXPECT_EQ(FaceLookup::Position("/face/box"), wxPoint(1, 2));

  // Keys are compared case-sensitively and whole.
  for (const char* missing : {"/face/Box", "/face/bo", "/face/box/", "/face"}) {
    EXPECT_EQ(FaceLookup::Find(missing), nullptr) << missing;
    EXPECT_EQ(FaceLookup::Rect(missing), wxRect()) << missing;
    EXPECT_EQ(FaceLookup::Position(missing), wxPoint()) << missing;
    EXPECT_EQ(FaceLookup::Colour(missing), *wxBLACK) << missing;
    EXPECT_EQ(FaceLookup::PointSize(missing), 9) << missing;
    EXPECT_FALSE(FaceLookup::Bold(missing)) << missing;
  }
}

}  // namespace
}  // namespace app
