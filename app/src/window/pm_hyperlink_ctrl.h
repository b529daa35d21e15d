// The link label: one line of blue, underlined text over a piece of the skin
// that opens a web address in the user's browser when pressed, with the hand
// pointer over it. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

#include <memory>

namespace app {

class PmHyperlinkCtrl : public wxControl {
 public:
  PmHyperlinkCtrl();
  ~PmHyperlinkCtrl() override;

  // The control at the extent of `label` in the window's font, underlined,
  // in blue, borderless; false when it could not be created.
  bool Create(wxWindow* parent, int id, const wxString& label, const wxString& url,
              const wxPoint& pos = wxDefaultPosition);

  // Painted at every erase; the control owns it and frees the one it
  // replaces. No repaint.
  void SetBackgroundBitmap(std::unique_ptr<wxBitmap> bitmap);
  // The font, then the size fitted to it; a background cut before has to be
  // cut again.
  bool SetFont(const wxFont& font) override;
  // The control's size to its label's extent in the window's font.
  void FitToText();

  // The background piece at (0, 0), without its mask.
  void RenderBackground(wxDC& dc);
  // The label at (0, 0) in the window's font and foreground colour.
  void Render(wxDC& dc);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnEnterWindow(wxMouseEvent& event);
  void OnLeaveWindow(wxMouseEvent& event);

  wxString label_;
  wxString url_;
  std::unique_ptr<wxBitmap> background_;

  wxDECLARE_DYNAMIC_CLASS(PmHyperlinkCtrl);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
