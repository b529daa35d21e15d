// The option file's values by position, what a short, broken or missing file
// leaves, and the comparison of version texts.
#include <gtest/gtest.h>

#include <string>

#include "domain/domain_option.h"
#include "kit/backup_kit.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Writes small option documents to disk, loads them and compares the values found at fixed
// positions, then checks the ordering of version texts. Values go by position and not by element
// name. Load succeeds only when seven are present, but a short document still keeps those it had.
struct OptionCase {
  const char* name;
  std::string document;
  bool loaded;
  const char* help;     // value 0
  const char* support;  // value 2
  const char* product;  // value 5
};

TEST(DomainOption, ValuesAreTheChildNodesOfTheRootsFirstChildInOrder) {
  // Positions count from 0 and include every child node. In the comment case the comment is value
  // 0 and reads as empty, so <b>, holding 2, becomes value 2 and <e>, holding 5, becomes value 5.
  // A document that is not well-formed yields no values at all, unlike one that is merely short.
  const OptionCase cases[] = {
      {"seven children of any names, an eighth ignored",
       "<r><o><help>h</help><x>1</x><support>s</support><y>3</y><update>u</update><product>p</product><z>6</z>"
       "<eighth>8</eighth></o><later><a>no</a></later></r>",
       true, "h", "s", "p"},
      {"blanks and line breaks kept",
       "<r><o><a>  two\n lines </a><b/><c>\ts\t</c><d/><e/><f> p</f><g/></o></r>", true, "  two\n lines ", "\ts\t", " p"},
      {"a comment takes a place",
       "<r><o><!-- note --><a>1</a><b>2</b><c>3</c><d>4</d><e>5</e><f>6</f></o></r>", true, "", "2", "5"},
      {"CDATA counts as text, an element inside does not",
       "<r><o><a><![CDATA[<b>&]]></a><b/><c><i>x</i>y</c><d/><e/><f/><g/></o></r>", true, "<b>&", "y", ""},
      {"fewer than seven keeps those read",
       "<r><o><a>h</a><b/><c>s</c></o></r>", false, "h", "s", ""},
      {"only the root's first child counts",
       "<r><o/><p><a>h</a><b/><c>s</c><d/><e/><f>p</f><g/></p></r>", false, "", "", ""},
      {"a root without children", "<r/>", false, "", "", ""},
      {"not well-formed", "<r><o><a>h</a><b/><c>s</c><d/><e/><f>p</f><g/></r>", false, "", "", ""},
  };
  kit::TempDir dir("option");
  const std::string path = dir.path() + "/option.cfg";
  for (const OptionCase& c : cases) {
    // The same path is overwritten for each case, while a new DomainOption is made each time, so
    // no value carries over from the case before.
    kit::WriteFile(path, c.document);
    DomainOption option(wxString::FromUTF8(path));
    EXPECT_EQ(option.Load(), c.loaded) << c.name;
    EXPECT_EQ(option.GetHelpUrl(), wxString::FromUTF8(c.help)) << c.name;
    EXPECT_EQ(option.GetSupportUrl(), wxString::FromUTF8(c.support)) << c.name;
    EXPECT_EQ(option.GetProductPageUrl(), wxString::FromUTF8(c.product)) << c.name;
    wxtest::Pump();  // a logged error would show its dialog now and fail
  }
}

TEST(DomainOption, AMissingFileLeavesEveryValueEmpty) {
  kit::TempDir dir("option");
  // Three ways to have no readable file: a name that does not exist, a folder in place of a file,
  // and an empty path.
  for (const std::string& path : {dir.path() + "/missing.cfg", dir.path(), std::string()}) {
    DomainOption option(wxString::FromUTF8(path));
    EXPECT_FALSE(option.LoadFile()) << path;
    EXPECT_FALSE(option.Load()) << path;
    // Joining the three texts lets one comparison show that all of them are empty.
    EXPECT_EQ(option.GetHelpUrl() + option.GetSupportUrl() + option.GetProductPageUrl(), "") << path;
  }
}

TEST(CompareVersion, DottedNumbersFromTheLeft) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // Parts compare as numbers, so 26 is greater than 3 and 01 equals 1. A missing part counts as
  // zero: 2.1 equals 2.1.0, but 2.1.26 is less than 2.1.26.1. The 21-digit parts do not fit in 64
  // bits and must still differ by their last digit.
  const Case cases[] = {
      {"2.1.26", "2.1.27", -1},
      {"2.1.26", "2.1.26", 0},
      {"2.1.26", "2.1.3", 1},
      {"2.1.26", "2.2", -1},
      {"2.1.26", "10.0", -1},
      {"2.1", "2.1.0", 0},
      {"2.1.26", "2.1.26.1", -1},
      {"2.01.026", "2.1.26", 0},
      {"2.123456789012345678901", "2.123456789012345678900", 1},
      {"", "0", 0},
  };
  for (const Case& c : cases) {
    const int forward = CompareVersion(c.a, c.b);
    // Reduces the result to -1, 0 or 1, since only its sign is compared and not its size.
    EXPECT_EQ((forward > 0) - (forward < 0), c.sign) << c.a << " vs " << c.b;
    // Swapping the arguments must flip the sign, so each row also tests the opposite order.
    const int backward = CompareVersion(c.b, c.a);
    EXPECT_EQ((backward > 0) - (backward < 0), -c.sign) << c.b << " vs " << c.a;
  }
}

}  // namespace
}  // namespace app
