// The program's skinned modal dialog and, in its Create, the About box. The
// skin: a borderless dialog with rounded corners exactly as large as its
// background picture, which it paints as its face, a title bar of its own (a
// white bold title that drags the dialog, minimise and close at the top
// right), and Escape and Enter, which end it as OK does. The About box adds
// the product's name and version, the rights notice, a link to the product
// page and OK. Other dialogs derive from it and build their own contents on
// the same skin. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/font.h>

#include <memory>
#include <vector>

namespace app {

class MyStaticText;

class AboutDialog : public wxDialog {
 public:
  enum { ID_DIALOG_CLOSE = 2, ID_DIALOG_MINIMIZE = 3 };
  static constexpr double kCornerRadius = 8.0;

  AboutDialog();
  // The children go before the pieces cut for the labels.
  ~AboutDialog() override;

  // The About box on `background`, which the caller keeps alive as long as
  // the dialog. False, with nothing made, without a background, or when the
  // dialog could not be made.
  virtual bool Create(const wxBitmap* background, wxWindow* parent, int id, const wxString& title,
                      const wxPoint& pos);

  // The background at (0, 0).
  void Render(wxDC& dc);

  // The notice under the version line: the build year and the maker.
  static wxString RightsText();

 protected:
  // The skin without contents: the dialog at its background's size, shaped,
  // with its title bar. False, with nothing made, without a background, or
  // when the dialog could not be made.
  bool CreateSkin(const wxBitmap* background, wxWindow* parent, int id, const wxString& title, const wxPoint& pos);
  // Close and minimise at the top right and the title "About" beside them;
  // needs the dialog's final size and its background.
  void CreateTitleBar();
  void ApplyRoundedShape(int width, int height);
  // A one-line label of `text` in `font` at `pos`, at its text's size.
  MyStaticText* AddLabel(const wxString& text, const wxFont& font, const wxPoint& pos, wxWindow* dragTarget = nullptr);
  // Gives `label` the piece of the background under its rectangle, which
  // the dialog keeps.
  void CutPieceFor(MyStaticText* label);
  // OK with its bottom right corner `margin` pixels in from the dialog's.
  void AddOkButton(int margin);

  const wxBitmap* background_bitmap_ = nullptr;
  MyStaticText* title_label_ = nullptr;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnCloseButton(wxCommandEvent& event);
  void OnMinimize(wxCommandEvent& event);
  // Escape and Enter end the dialog as OK does.
  void OnCharHook(wxKeyEvent& event);

  std::vector<std::unique_ptr<wxBitmap>> label_pieces_;

  wxDECLARE_DYNAMIC_CLASS(AboutDialog);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
