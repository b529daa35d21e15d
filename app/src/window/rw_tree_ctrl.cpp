// RwTreeCtrl: the kind icons read from the theme into the tree's image list.
#include "window/rw_tree_ctrl.h"

#include <wx/imaglist.h>
#include <wx/utils.h>

#include <algorithm>
#include <array>
#include <memory>

#include "kv_ib.h"
#include "util/image_util.h"

namespace app {
namespace {

// Indexed by kind code.
constexpr std::array<const char*, 10> kKindIcons = {
    "image/content/call-history.png", "image/content/contacts.png",    "image/content/messages.png",
    "image/content/notes.png",        "image/content/safari.png",      "image/content/calendar.png",
    "image/content/reminders.png",    "image/content/voice-memos.png", "image/content/camera-roll.png",
    "image/content/photos.png",
};
static_assert(KindPhotoStream + 1 == kKindIcons.size(), "one icon per kind code");

wxBitmap TransparentPicture(int size) {
  wxImage picture(size, size);
  picture.SetAlpha();
  std::fill_n(picture.GetAlpha(), size_t(size) * size_t(size), 0);
  return wxBitmap(picture);
}

// The icon as the list takes it: a missing one as a transparent picture, so
// that it keeps its index, another size scaled.
wxBitmap ListPicture(const wxBitmap& icon, int size) {
  if (!icon.IsOk()) return TransparentPicture(size);
  if (icon.GetSize() == wxSize(size, size)) return icon;
  return wxBitmap(icon.ConvertToImage().Rescale(size, size, wxIMAGE_QUALITY_NORMAL), wxBITMAP_SCREEN_DEPTH);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(RwTreeCtrl, wxTreeCtrl);

RwTreeCtrl::RwTreeCtrl() = default;

RwTreeCtrl::RwTreeCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : wxTreeCtrl(parent, id, pos, size, style, wxDefaultValidator, wxTreeCtrlNameStr) {
  CreateImageList(16);
}

RwTreeCtrl::~RwTreeCtrl() = default;

void RwTreeCtrl::CreateImageList(int size) {
  if (size == -1) {
    SetImageList(nullptr);
    return;
  }
  if (size != 0) icon_size_ = size;
  auto list = std::make_unique<wxImageList>(icon_size_, icon_size_, false, 1);
  wxBusyCursor busy;
  std::array<wxBitmap, kKindIcons.size()> icons;
  for (size_t i = 0; i < icons.size(); ++i) icons[i] = ImageUtil::GetSkinBitmap(kKindIcons[i], wxBITMAP_TYPE_PNG);
  for (const wxBitmap& icon : icons) list->Add(ListPicture(icon, icon_size_), wxNullBitmap);
  AssignImageList(list.release());
}

}  // namespace app
