// The tool bar: the strip of the main window under the title bar, with the
// application's mark, the product's name in large bold type under the
// maker's name, and the Help and Home buttons at its bottom right, which
// open the help page and the product page. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

#include <memory>

namespace app {

class RwBitmapButton;

class RwToolbar : public wxControl {
 public:
  enum { ID_TOOL_HELP = 2, ID_TOOL_HOME = 3 };

  RwToolbar();
  ~RwToolbar() override;

  // The tool bar at the size of `background` (its piece of the window's
  // picture), which it owns from here on, also when the control cannot be
  // made: then false.
  bool Create(std::unique_ptr<wxBitmap> background, wxWindow* parent, int id, const wxPoint& pos);

  // The background, the mark, and the two texts in the layout's text colour
  // on no background of their own.
  void Render(wxDC& dc);

  // The product's name as the tool bar shows it: without the maker's name
  // and the blank after it where it begins with them, empty where it is the
  // maker's name, else whole.
  static wxString ProductText(const wxString& product, const wxString& maker);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnHelp(wxCommandEvent& event);
  void OnHome(wxCommandEvent& event);

  std::unique_ptr<wxBitmap> background_;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<wxBitmap> icon_;
  RwBitmapButton* home_button_ = nullptr;
  RwBitmapButton* help_button_ = nullptr;

  wxDECLARE_DYNAMIC_CLASS(RwToolbar);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
