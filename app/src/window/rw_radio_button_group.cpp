// RwRadioButtonGroup: the check moved between buttons by index.
#include "window/rw_radio_button_group.h"

#include "window/rw_radio_button.h"

namespace app {

RwRadioButtonGroup& RwRadioButtonGroup::Add(RwRadioButton* button) {
  button->SetIndex(int(buttons_.size()));
  button->SetGroup(this);
  buttons_.push_back(button);
  return *this;
}

void RwRadioButtonGroup::Select(int index) {
  if (!Contains(index)) return;
  if (Contains(previous_)) {
    buttons_[previous_]->SetChecked(false);
    buttons_[previous_]->Refresh();
  }
  previous_ = index;
  buttons_[index]->SetChecked(true);
  current_ = index;
  buttons_[index]->Refresh();
}

void RwRadioButtonGroup::SyncFromButtons() {
  for (int index = 0; index < int(buttons_.size()); ++index) {
    if (!buttons_[index]->GetValue()) continue;
    current_ = index;
    previous_ = index;
    return;
  }
}

RwRadioButton* RwRadioButtonGroup::Item(int index) const { return Contains(index) ? buttons_[index] : nullptr; }

void RwRadioButtonGroup::ShowAll(bool show) {
  for (RwRadioButton* button : buttons_) button->Show(show);
}

}  // namespace app
