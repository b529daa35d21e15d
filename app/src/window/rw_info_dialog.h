// A skinned properties dialog for one file or item: under the caller's
// title, eight rows of a bold label and a read-only value field (name, type,
// location, size, creation and modification dates, contents, description),
// each reading "unknown" until its setter is called, and OK. It is the
// skinned dialog with other contents: painting, dragging by the title or any
// row label, close, OK and minimise are the skinned dialog's. GUI thread
// only.
#pragma once

#include <wx/textctrl.h>

#include "window/about_dialog.h"

namespace app {

class RwInfoDialog : public AboutDialog {
 public:
  RwInfoDialog();

  // The dialog on `background`, which the caller keeps alive as long as the
  // dialog, titled `title`. False, with nothing made, without a background,
  // or when the dialog could not be made.
  bool Create(const wxBitmap* background, wxWindow* parent, int id, const wxString& title,
              const wxPoint& pos) override;

  // Each sets its own field's text, the value's DisplayLine, and nothing
  // else; before Create, nothing.
  void SetNameValue(const wxString& value);
  void SetTypeValue(const wxString& value);
  void SetLocationValue(const wxString& value);
  void SetSizeValue(const wxString& value);
  void SetDateCreatedValue(const wxString& value);
  void SetDateModifiedValue(const wxString& value);
  void SetContainsValue(const wxString& value);
  void SetDescriptionValue(const wxString& value);

 private:
  // Each row's label and field, from the first row's place down.
  void CreateRows();

  wxTextCtrl* name_text_ = nullptr;
  wxTextCtrl* type_text_ = nullptr;
  wxTextCtrl* location_text_ = nullptr;
  wxTextCtrl* size_text_ = nullptr;
  wxTextCtrl* date_created_text_ = nullptr;
  wxTextCtrl* date_modified_text_ = nullptr;
  wxTextCtrl* contains_text_ = nullptr;
  wxTextCtrl* description_text_ = nullptr;
};

}  // namespace app
