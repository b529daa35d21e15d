// The data-kind screen's tree: a wxTreeCtrl whose image list holds one icon
// per data kind, image i being the icon of kind code i. GUI thread only.
#pragma once

#include <wx/treectrl.h>

namespace app {

class RwTreeCtrl : public wxTreeCtrl {
 public:
  RwTreeCtrl();
  // The tree with its ten 16 by 16 icons.
  RwTreeCtrl(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxTR_DEFAULT_STYLE);
  ~RwTreeCtrl() override;

  // A new list of the ten kind icons at `size` by `size` (0: the size of the
  // last list; 16 at first) in place of the tree's list; -1 removes the list
  // and keeps the size. An icon of another size is scaled; one missing from
  // the theme leaves a transparent picture at its index.
  void CreateImageList(int size);

  int GetSpareValue() const { return spare_value_; }
  void SetSpareValue(int value) { spare_value_ = value; }

 private:
  int icon_size_ = 16;
  int spare_value_ = 0;

  wxDECLARE_DYNAMIC_CLASS(RwTreeCtrl);
};

}  // namespace app
