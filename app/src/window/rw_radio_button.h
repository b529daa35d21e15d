// An owner-drawn radio button: one of two skin pictures (unchecked,
// checked) followed by a text. A press on an unchecked button moves the
// check to it within its group and then queues EVT_RADIO_CLICKED with the
// button's id, which travels on to the parents as any command event.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>
#include <wx/event.h>
#include <wx/string.h>

namespace app {

class RwRadioButtonGroup;

// The command event of a press that checked a radio button; its id is the
// button's, nothing else is set.
wxDECLARE_EVENT(EVT_RADIO_CLICKED, wxCommandEvent);

class RwRadioButton : public wxControl {
 public:
  RwRadioButton() = default;
  RwRadioButton(wxWindow* parent, int id, const wxBitmap& unchecked, const wxBitmap& checked, const wxString& label,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxBORDER_NONE, const wxValidator& validator = wxDefaultValidator);

  // Unchecked and outside any group afterwards, sized to its mark and text.
  bool Create(wxWindow* parent, int id, const wxBitmap& unchecked, const wxBitmap& checked, const wxString& label,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
              const wxValidator& validator = wxDefaultValidator);

  // In a group the button is selected there, so it ends up checked whatever
  // the value; outside any group it takes the value.
  void SetValue(bool value);
  bool GetValue() const { return checked_; }
  // The state alone, for the group: no repaint.
  void SetChecked(bool checked) { checked_ = checked; }

  // Painted at every erase from now on.
  void SetBackgroundBitmap(const wxBitmap& bitmap);

  void SetGroup(RwRadioButtonGroup* group) { group_ = group; }
  void SetIndex(int index) { index_ = index; }
  int GetIndex() const { return index_; }

  wxString GetText() const { return label_; }
  // The label's extent in the window's font; 0 by 0 for an empty label.
  wxSize GetTextSize() const;
  int GetSpacing() const { return spacing_; }
  // Neither resizes nor repaints.
  void SetSpacing(int spacing) { spacing_ = spacing; }
  // The window's font, and the size fitted to it.
  void SetTextFont(const wxFont& font);
  // No repaint.
  void SetTextColour(const wxColour& colour) { text_colour_ = colour; }

  // The picture of the current state; null where the button draws no
  // picture.
  virtual const wxBitmap* GetStateBitmap() const;
  // The background bitmap, where one is set, at (0, 0) with its mask.
  void RenderBackground(wxDC& dc);
  // The mark at the left, centred vertically, and the text beside it.
  virtual void Render(wxDC& dc);
  // Mark width + spacing + text width by the larger of the two heights.
  virtual void FitSize();

 protected:
  // The label at `x`, centred vertically, in the window's font.
  void RenderText(wxDC& dc, int x);
  // The size of a button whose mark is `mark`.
  void FitBeside(const wxSize& mark);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void OnLeftDown(wxMouseEvent& event);

  int index_ = -1;
  wxBitmap unchecked_bitmap_;
  wxBitmap checked_bitmap_;
  wxBitmap background_;
  wxString label_;
  bool checked_ = false;
  int spacing_ = 6;
  wxColour text_colour_;
  RwRadioButtonGroup* group_ = nullptr;
  bool erase_bound_ = false;

  wxDECLARE_DYNAMIC_CLASS(RwRadioButton);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
