// NewSkinButton: load, size, place, then the pictures and the piece.
#include "window/skin_button.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "util/image_util.h"
#include "window/rw_bitmap_button.h"

namespace app {

const ButtonImages kCloseButtonImages = {"image/titlebar/close_normal.png", "image/titlebar/close_hover.png",
                                         "image/titlebar/close_pressed.png"};
const ButtonImages kMinimizeButtonImages = {"image/titlebar/minimize_normal.png",
                                            "image/titlebar/minimize_hover.png",
                                            "image/titlebar/minimize_pressed.png"};

wxSize AtLeastOnePixel(const wxSize& size) { return wxSize(std::max(size.x, 1), std::max(size.y, 1)); }

RwBitmapButton* NewSkinButton(wxWindow* parent, int id, const ButtonImages& images,
                              const std::function<wxPoint(const wxSize&)>& place, const wxBitmap& ground) {
  std::unique_ptr<wxBitmap> normal = ImageUtil::LoadSkinBitmap(images.normal, wxBITMAP_TYPE_PNG);
  const wxSize size = normal != nullptr ? ImageUtil::SizeOf(*normal) : wxSize(0, 0);
  const wxPoint pos = place(size);
  auto* button = new RwBitmapButton(parent, id, pos, AtLeastOnePixel(size), wxBORDER_NONE, wxDefaultValidator);
  button->SetNormalBitmap(std::move(normal))
      ->SetPressedBitmap(ImageUtil::LoadSkinBitmap(images.pressed, wxBITMAP_TYPE_PNG))
      ->SetCurrentBitmap(ImageUtil::LoadSkinBitmap(images.current, wxBITMAP_TYPE_PNG))
      ->SetBackgroundBitmap(ImageUtil::GetSubBitmap(ground, pos.x, pos.y, size.x, size.y));
  return button;
}

}  // namespace app
