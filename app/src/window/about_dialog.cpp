// AboutDialog: the skin (size, shape, title bar, face) and the About lines.
#include "window/about_dialog.h"

#include <wx/dcclient.h>

#include <utility>

#include "domain/domain_option.h"
#include "util/app_util.h"
#include "util/image_util.h"
#include "util/string_util.h"
#include "window/my_static_text.h"
#include "window/pm_hyperlink_ctrl.h"
#include "window/rounded_shape.h"
#include "window/rw_bitmap_button.h"
#include "window/skin_button.h"
#include "window/skin_font.h"

namespace app {
namespace {

constexpr ButtonImages kOkImages = {"image/base/ok-normal.png", "image/base/ok-current.png",
                                    "image/base/ok-pressed.png"};

constexpr int kTitleButtonsY = 2;
const wxPoint kTitlePosition(20, 10);
constexpr int kVersionY = 120;
constexpr int kRightsY = 150;
constexpr int kLinkY = 180;
constexpr int kOkMargin = 30;

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(AboutDialog, wxDialog);

wxBEGIN_EVENT_TABLE(AboutDialog, wxDialog)
  EVT_PAINT(AboutDialog::OnPaint)
  EVT_BUTTON(AboutDialog::ID_DIALOG_CLOSE, AboutDialog::OnCloseButton)
  EVT_BUTTON(wxID_OK, AboutDialog::OnCloseButton)
  EVT_BUTTON(AboutDialog::ID_DIALOG_MINIMIZE, AboutDialog::OnMinimize)
  EVT_CHAR_HOOK(AboutDialog::OnCharHook)
wxEND_EVENT_TABLE()

AboutDialog::AboutDialog() = default;

AboutDialog::~AboutDialog() { DestroyChildren(); }

wxString AboutDialog::RightsText() {
  // UTF-8 itself: the locale's conversion would lose the whole text.
  return wxString::FromUTF8("Copyright \xC2\xA9 ") + wxString::FromAscii(StringUtil::GetBuildYear()) + " " +
         GetCompanyName() + ". All rights reserved.";
}

bool AboutDialog::Create(const wxBitmap* background, wxWindow* parent, int id, const wxString& title,
                         const wxPoint& pos) {
  if (!CreateSkin(background, parent, id, title, pos)) return false;
  const wxSize size = GetSize();
  for (const auto& [text, y] : {std::pair<wxString, int>(GetProductName() + " " + GetVersion(), kVersionY),
                                std::pair<wxString, int>(RightsText(), kRightsY)}) {
    MyStaticText* line = AddLabel(text, SkinFont(9, wxFONTWEIGHT_NORMAL), wxDefaultPosition);
    line->Move((size.x - line->GetSize().x) / 2, y);
    CutPieceFor(line);
  }

  auto* link = new PmHyperlinkCtrl();
  link->Create(this, wxID_ANY, "Click here to product page",
               theDomainOption != nullptr ? theDomainOption->GetProductPageUrl() : wxString(), wxDefaultPosition);
  // Centred at its size in the dialog's font, in line with the lines above,
  // over the piece cut at that place.
  link->SetFont(SkinFont(9, wxFONTWEIGHT_NORMAL, true));
  link->Move((size.x - link->GetSize().x) / 2, kLinkY);
  const wxRect linkRect = link->GetRect();
  link->SetBackgroundBitmap(
      ImageUtil::CreateSubBitmap(*background, linkRect.x, linkRect.y, linkRect.width, linkRect.height));

  AddOkButton(kOkMargin);
  return true;
}

bool AboutDialog::CreateSkin(const wxBitmap* background, wxWindow* parent, int id, const wxString& title,
                             const wxPoint& pos) {
  if (background == nullptr || !background->IsOk()) return false;
  if (!wxDialog::Create(parent, id, title, pos, wxDefaultSize, wxBORDER_NONE | wxFRAME_SHAPED, wxDialogNameStr)) {
    return false;
  }
  const wxSize size = background->GetSize();
  background_bitmap_ = background;
  SetSize(size);
  ApplyRoundedShape(size.x, size.y);
  CreateTitleBar();
  return true;
}

void AboutDialog::AddOkButton(int margin) {
  const wxSize size = GetSize();
  NewSkinButton(
      this, wxID_OK, kOkImages,
      [size, margin](const wxSize& ok) { return wxPoint(size.x - ok.x - margin, size.y - ok.y - margin); },
      *background_bitmap_);
}

void AboutDialog::CreateTitleBar() {
  const int width = GetSize().x;
  const wxBitmap& ground = *background_bitmap_;
  RwBitmapButton* close = NewSkinButton(
      this, ID_DIALOG_CLOSE, kCloseButtonImages,
      [width](const wxSize& button) { return wxPoint(width - button.x, kTitleButtonsY); }, ground);
  const int closeX = close->GetPosition().x;
  RwBitmapButton* minimize = NewSkinButton(
      this, ID_DIALOG_MINIMIZE, kMinimizeButtonImages,
      [closeX](const wxSize& button) { return wxPoint(closeX - button.x - 1, kTitleButtonsY); }, ground);
  title_label_ = AddLabel("About", SkinFont(10, wxFONTWEIGHT_BOLD), kTitlePosition, this);
  title_label_->SetForegroundColour(*wxWHITE);
  title_label_->SetSize(
      AtLeastOnePixel(wxSize(minimize->GetPosition().x - kTitlePosition.x, title_label_->GetSize().y)));
  CutPieceFor(title_label_);
}

MyStaticText* AboutDialog::AddLabel(const wxString& text, const wxFont& font, const wxPoint& pos,
                                    wxWindow* dragTarget) {
  auto* label = new MyStaticText();
  label->Create(this, wxID_ANY, text, font, dragTarget, pos, wxDefaultSize, wxBORDER_NONE, wxDefaultValidator);
  return label;
}

void AboutDialog::CutPieceFor(MyStaticText* label) {
  const wxRect rect = label->GetRect();
  label_pieces_.push_back(
      ImageUtil::CreateSubBitmap(*background_bitmap_, rect.x, rect.y, rect.width, rect.height));
  label->SetBackgroundBitmap(label_pieces_.back().get());
}

void AboutDialog::ApplyRoundedShape(int width, int height) {
  SetShape(RoundedRegion(wxSize(width, height), kCornerRadius));
}

void AboutDialog::Render(wxDC& dc) {
  if (background_bitmap_ != nullptr && background_bitmap_->IsOk()) dc.DrawBitmap(*background_bitmap_, 0, 0, false);
}

void AboutDialog::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

void AboutDialog::OnCloseButton(wxCommandEvent&) { EndModal(0); }

void AboutDialog::OnMinimize(wxCommandEvent&) { Iconize(true); }

void AboutDialog::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  const bool ends = key == WXK_ESCAPE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
  if (!ends || event.GetModifiers() != wxMOD_NONE) {
    event.Skip();
    return;
  }
  // GTK gives a borderless dialog neither a default button nor a cancel key.
  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
  ok.SetEventObject(this);
  ProcessWindowEvent(ok);
}

}  // namespace app
