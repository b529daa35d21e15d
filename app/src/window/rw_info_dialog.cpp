// RwInfoDialog: the skin, the caller's title in the title label, the rows
// and OK.
#include "window/rw_info_dialog.h"

#include "window/display_text.h"
#include "window/my_static_text.h"
#include "window/skin_button.h"
#include "window/skin_font.h"

namespace app {
namespace {

constexpr int kLeft = 20;
constexpr int kFirstRowY = 60;
// Between the first label's right end and the fields' left edge.
constexpr int kLabelGap = 56;
constexpr int kRightMargin = 20;
// Below the height of a label, between two rows.
constexpr int kRowGap = 20;
constexpr int kFieldHeight = 18;
constexpr int kOkMargin = 10;
const wxColour kFieldColour(222, 225, 229, 255);

// A dialog not made has no fields to set. A field is one line, and its
// value may come from a record of any size: it gets the bounded line.
void SetField(wxTextCtrl* field, const wxString& value) {
  if (field != nullptr) field->SetValue(DisplayLine(value));
}

}  // namespace

RwInfoDialog::RwInfoDialog() = default;

bool RwInfoDialog::Create(const wxBitmap* background, wxWindow* parent, int id, const wxString& title,
                          const wxPoint& pos) {
  if (!CreateSkin(background, parent, id, title, pos)) return false;
  // Within the width the title bar gave "About".
  title_label_->SetText(title);
  CreateRows();
  AddOkButton(kOkMargin);
  return true;
}

void RwInfoDialog::CreateRows() {
  struct Row {
    const char* label;
    wxTextCtrl* RwInfoDialog::*field;
  };
  static constexpr Row kRows[] = {
      {"Name:", &RwInfoDialog::name_text_},
      {"Type:", &RwInfoDialog::type_text_},
      {"Location:", &RwInfoDialog::location_text_},
      {"Size:", &RwInfoDialog::size_text_},
      {"Date created:", &RwInfoDialog::date_created_text_},
      {"Date modified:", &RwInfoDialog::date_modified_text_},
      {"Contains:", &RwInfoDialog::contains_text_},
      {"Description:", &RwInfoDialog::description_text_},
  };
  const wxFont labelFont = SkinFont(10, wxFONTWEIGHT_BOLD);
  const wxFont valueFont = SkinFont(10, wxFONTWEIGHT_NORMAL);
  const int width = GetSize().x;
  int fieldX = 0;
  int fieldWidth = 0;
  int step = 0;
  int y = kFirstRowY;
  for (const Row& row : kRows) {
    MyStaticText* label = AddLabel(row.label, labelFont, wxPoint(kLeft, y), this);
    CutPieceFor(label);
    // The first row sets the column and the pitch for all of them.
    if (&row == &kRows[0]) {
      fieldX = kLeft + label->GetSize().x + kLabelGap;
      fieldWidth = width - fieldX - kRightMargin;
      step = label->GetSize().y + kRowGap;
    }
    auto* field = new wxTextCtrl(this, wxID_ANY, "unknown", wxPoint(fieldX, y),
                                 AtLeastOnePixel(wxSize(fieldWidth, kFieldHeight)), wxBORDER_NONE | wxTE_READONLY,
                                 wxDefaultValidator, wxTextCtrlNameStr);
    field->SetBackgroundColour(kFieldColour);
    field->SetFont(valueFont);
    this->*row.field = field;
    y += step;
  }
}

void RwInfoDialog::SetNameValue(const wxString& value) { SetField(name_text_, value); }
void RwInfoDialog::SetTypeValue(const wxString& value) { SetField(type_text_, value); }
void RwInfoDialog::SetLocationValue(const wxString& value) { SetField(location_text_, value); }
void RwInfoDialog::SetSizeValue(const wxString& value) { SetField(size_text_, value); }
void RwInfoDialog::SetDateCreatedValue(const wxString& value) { SetField(date_created_text_, value); }
void RwInfoDialog::SetDateModifiedValue(const wxString& value) { SetField(date_modified_text_, value); }
void RwInfoDialog::SetContainsValue(const wxString& value) { SetField(contains_text_, value); }
void RwInfoDialog::SetDescriptionValue(const wxString& value) { SetField(description_text_, value); }

}  // namespace app
