// RwToolbar: its buttons, its painting and the two pages it opens.
#include "window/rw_toolbar.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <utility>

#include "domain/domain_option.h"
#include "domain/face_lookup.h"
#include "util/app_util.h"
#include "util/image_util.h"
#include "window/option_pages.h"
#include "window/rw_bitmap_button.h"
#include "window/skin_button.h"
#include "window/skin_font.h"

namespace app {
namespace {

constexpr ButtonImages kHelpImages = {"image/toolbar/help-normal.png", "image/toolbar/help-current.png",
                                      "image/toolbar/help-pressed.png"};
constexpr ButtonImages kHomeImages = {"image/toolbar/home-normal.png", "image/toolbar/home-current.png",
                                      "image/toolbar/home-pressed.png"};

// Where the texts and the mark stand.
constexpr int kIconX = 20;
constexpr int kTextX = 100;
constexpr int kMakerY = 8;
constexpr int kProductBottomMargin = 8;

wxFont MakerFont() {
  wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  font.SetPointSize(FaceLookup::PointSize("/face/toolwindow/titlefont"));
  font.SetWeight(wxFONTWEIGHT_NORMAL);
  return font;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(RwToolbar, wxControl);

wxBEGIN_EVENT_TABLE(RwToolbar, wxControl)
  EVT_PAINT(RwToolbar::OnPaint)
  EVT_BUTTON(RwToolbar::ID_TOOL_HELP, RwToolbar::OnHelp)
  EVT_BUTTON(RwToolbar::ID_TOOL_HOME, RwToolbar::OnHome)
wxEND_EVENT_TABLE()

RwToolbar::RwToolbar() = default;

RwToolbar::~RwToolbar() = default;

bool RwToolbar::Create(std::unique_ptr<wxBitmap> background, wxWindow* parent, int id, const wxPoint& pos) {
  background_ = std::move(background);
  const wxSize size = background_ != nullptr ? ImageUtil::SizeOf(*background_) : wxSize(0, 0);
  if (!wxControl::Create(parent, id, pos, AtLeastOnePixel(size), wxBORDER_NONE, wxDefaultValidator,
                         wxControlNameStr)) {
    return false;
  }
  icon_ = ImageUtil::LoadSkinBitmap("image/toolbar/application.png", wxBITMAP_TYPE_PNG);
  width_ = size.x;
  height_ = size.y;
  const wxBitmap& ground = background_ != nullptr ? *background_ : wxNullBitmap;
  help_button_ = NewSkinButton(
      this, ID_TOOL_HELP, kHelpImages,
      [this](const wxSize& help) { return wxPoint(width_ - help.x - 4, height_ - help.y - 2); }, ground);
  // Directly left of Help, on the line that Help's height gives.
  const wxPoint help = help_button_->GetPosition();
  home_button_ = NewSkinButton(
      this, ID_TOOL_HOME, kHomeImages, [help](const wxSize& home) { return wxPoint(help.x - home.x, help.y); },
      ground);
  return true;
}

wxString RwToolbar::ProductText(const wxString& product, const wxString& maker) {
  if (maker.empty()) return product;
  if (product == maker) return wxString();
  const wxString prefix = maker + " ";
  return product.StartsWith(prefix) ? product.Mid(prefix.length()) : product;
}

void RwToolbar::Render(wxDC& dc) {
  if (background_ != nullptr && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, false);
  if (icon_ != nullptr && icon_->IsOk()) dc.DrawBitmap(*icon_, kIconX, (height_ - icon_->GetHeight()) / 2, false);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetTextForeground(FaceLookup::Colour("/face/toolwindow/textcolour"));
  const wxString maker = GetCompanyName();
  const wxString product = ProductText(GetProductName(), maker);
  dc.SetFont(SkinFont(20, wxFONTWEIGHT_BOLD));
  dc.DrawText(product, kTextX, height_ - dc.GetTextExtent(product).y - kProductBottomMargin);
  dc.SetFont(MakerFont());
  dc.DrawText(maker, kTextX, kMakerY);
}

void RwToolbar::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

void RwToolbar::OnHelp(wxCommandEvent&) { OpenOptionPage(&DomainOption::GetHelpUrl); }

void RwToolbar::OnHome(wxCommandEvent&) { OpenOptionPage(&DomainOption::GetProductPageUrl); }

}  // namespace app
