// A one-line text label that cuts its own background out of its parent's
// whole background picture at every erase, so the text seems to lie on that
// picture wherever the label is placed. The picture stays the caller's.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>
#include <wx/font.h>
#include <wx/string.h>

namespace app {

class PmStaticLabel : public wxControl {
 public:
  PmStaticLabel() = default;
  // `background` is the parent's whole picture (not a piece of it); it must
  // outlive the label, which never frees it.
  PmStaticLabel(wxBitmap* background, const wxString& label, wxWindow* parent, int id, const wxPoint& pos,
                const wxFont& font, const wxColour& colour);

  // The label starts at the extent of its text in its font.
  bool Create(wxWindow* parent, int id, const wxPoint& pos);

  // Both resize the label to the new extent and repaint it at once.
  void SetText(const wxString& label);
  void SetTextFont(const wxFont& font);

  wxBitmap* GetBackgroundBitmap() const { return background_; }
  wxFont GetTextFont() const { return font_; }
  wxString GetText() const { return label_; }
  wxColour GetTextColour() const { return colour_; }

  // The part of the picture under the label, at its place in the label;
  // nothing where the label lies outside the picture or without one.
  void RenderBackground(wxDC& dc);
  // The text at (0, 0) in the label's font and colour, over what is there.
  void Render(wxDC& dc);

 protected:
  wxSize DoGetBestSize() const override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void FitToText();

  wxBitmap* background_ = nullptr;
  wxString label_;
  wxFont font_;
  wxColour colour_;

  wxDECLARE_DYNAMIC_CLASS(PmStaticLabel);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
