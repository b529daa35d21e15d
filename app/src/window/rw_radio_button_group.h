// The radio buttons that belong together: exactly one of them is checked
// once one has been selected. The group owns no button (they are windows of
// their parent) and must outlive their use of it.
#pragma once

#include <vector>

namespace app {

class RwRadioButton;

class RwRadioButtonGroup {
 public:
  // Appends `button` at the next index and makes this its group; no checked
  // state changes. Returns the group, for chaining.
  RwRadioButtonGroup& Add(RwRadioButton* button);

  // Unchecks the button checked before, checks the one at `index` and
  // repaints both; an index outside the group does nothing.
  void Select(int index);
  // The first checked button, in index order, becomes the selection; with
  // none checked the selection stays.
  void SyncFromButtons();

  // The selected button; null before any selection.
  RwRadioButton* GetSelection() const { return Item(current_); }
  // Null for an empty group or an index outside it.
  RwRadioButton* First() const { return Item(0); }
  RwRadioButton* Last() const { return Item(int(buttons_.size()) - 1); }
  RwRadioButton* Item(int index) const;

  // Shows or hides every button, in index order.
  void ShowAll(bool show);

 private:
  bool Contains(int index) const { return index >= 0 && index < int(buttons_.size()); }

  int current_ = -1;
  // The button shown checked, unchecked at the next selection.
  int previous_ = -1;
  std::vector<RwRadioButton*> buttons_;
};

}  // namespace app
