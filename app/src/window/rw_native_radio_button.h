// A radio button that draws the system's own radio mark in place of skin
// pictures; it behaves, groups and reports as RwRadioButton does.
#pragma once

#include "window/rw_radio_button.h"

namespace app {

class RwNativeRadioButton : public RwRadioButton {
 public:
  RwNativeRadioButton() = default;

  // No picture: the mark comes from the native renderer.
  const wxBitmap* GetStateBitmap() const override { return nullptr; }
  // The mark at the top left, at the renderer's check-box size, and the
  // text beside it.
  void Render(wxDC& dc) override;
  void FitSize() override;

 private:
  wxSize MarkSize();
};

}  // namespace app
