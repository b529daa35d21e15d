// The file-information dialog shown on the shipped theme, read back from the
// screen: every row and OK inside it, and a value drawn whole inside its
// 18-pixel field.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/textctrl.h>

#include <memory>

#include "apptest/mouse.h"
#include "apptest/render.h"
#include "util/image_util.h"
#include "window/rw_info_dialog.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

bool Dark(int red, int green, int blue) { return red < 128 && green < 128 && blue < 128; }

wxRect DarkBox(const wxImage& image) { return BoundsWhere(image, Dark); }

// How tall `text` is in `font`, drawn black on white on a memory DC.
int InkHeight(const wxString& text, const wxFont& font) {
  wxBitmap bitmap(200, 60, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(text, 10, 10);
  }
  return DarkBox(bitmap.ConvertToImage()).height;
}

TEST(InfoDialogOnScreen, ShowsEveryRowAndItsValuesWhole) {
  ImageUtil::RegisterHandlers();
  std::unique_ptr<wxBitmap> background = ImageUtil::LoadSkinBitmap("image/dialog/dialog_bg.png", wxBITMAP_TYPE_PNG);
  ASSERT_NE(background, nullptr);
  ShownFrame frame(wxSize(900, 640), wxPoint(0, 0));
  RwInfoDialog dialog;
  ASSERT_TRUE(dialog.Create(background.get(), frame.get(), wxID_ANY, "IMG_0001.JPG Properties", wxDefaultPosition));
  const wxString value = "IMG_0001.JPG";
  dialog.SetNameValue(value);
  dialog.Centre(wxBOTH);
  dialog.Show();
  ASSERT_TRUE(wxtest::PumpUntil([&dialog] { return dialog.IsShownOnScreen(); }));

  const wxRect face(dialog.GetClientSize());
  wxTextCtrl* name = nullptr;
  for (wxWindow* child : dialog.GetChildren()) {
    EXPECT_TRUE(face.Contains(child->GetRect())) << child->GetClassInfo()->GetClassName();
    if (name == nullptr) name = dynamic_cast<wxTextCtrl*>(child);
  }
  ASSERT_NE(name, nullptr);
  ASSERT_EQ(name->GetValue(), value);

  // The value on the field's colour, neither cut at the field's edges nor
  // shorter than the text itself.
  const int height = InkHeight(value, name->GetFont());
  wxRect ink;
  const bool drawn = wxtest::PumpUntil([&] {
    ink = DarkBox(ScreenPixels(*name));
    return ink.height >= height;
  });
  EXPECT_TRUE(drawn) << "the value is " << ink.height << " pixels high on the screen, " << height << " as text";
  EXPECT_GT(ink.GetTop(), 0);
  EXPECT_LT(ink.GetBottom(), name->GetClientSize().y - 1);
  EXPECT_GT(ink.GetLeft(), 0);
  EXPECT_LT(ink.GetRight(), name->GetClientSize().x - 1);
  dialog.Hide();
}

}  // namespace
}  // namespace app
