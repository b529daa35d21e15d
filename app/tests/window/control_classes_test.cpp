// The controls are known to wxWidgets' class information by their names,
// with their bases, and those that can be made by name are.
#include <gtest/gtest.h>

#include <wx/object.h>
#include <wx/window.h>

#include <memory>

namespace app {
namespace {

TEST(ControlClasses, AreRegisteredByName) {
  struct Case {
    const char* name;
    const char* base;
    bool byName;
  };
  const Case cases[] = {
      {"RwBitmapButton", "wxControl", true}, {"MyStaticText", "wxControl", true},
      {"BvGrid", "wxGrid", false},           {"RwTreeCtrl", "wxTreeCtrl", true},
      {"PmHyperlinkCtrl", "wxControl", true},
  };
  for (const Case& c : cases) {
    const wxClassInfo* info = wxClassInfo::FindClass(c.name);
    ASSERT_NE(info, nullptr) << c.name;
    EXPECT_STREQ(wxString(info->GetBaseClassName1()).utf8_str(), c.base) << c.name;
    EXPECT_EQ(info->IsDynamic(), c.byName) << c.name;
    if (!c.byName) continue;
    // Made, not created: no native window behind it.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject(c.name));
    ASSERT_NE(made, nullptr) << c.name;
    EXPECT_TRUE(made->IsKindOf(info)) << c.name;
  }
}

}  // namespace
}  // namespace app
