// KindListTable: rows over a kind list, ticks and titles of its own.
#include "window/content/kind_list_table.h"

#include <algorithm>

#include "window/display_text.h"
#include "window/rw_photo_check_cell_render.h"

namespace app {
namespace {

// The tick of column 0, vertically centred, drawn with the row's state and
// first value.
class RowTickRenderer : public RwPhotoCheckCellRender {
 public:
  explicit RowTickRenderer(const KindListTable& table) : table_(table) { SetCentred(); }

  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override {
    SetLabel(table_.Label(row));
    SetChecked(table_.IsTicked(row));
    RwPhotoCheckCellRender::Draw(grid, attr, dc, rect, row, col, isSelected);
  }
  wxGridCellRenderer* Clone() const override { return new RowTickRenderer(table_); }

 private:
  const KindListTable& table_;
};

// The columns' titles in the label row, which is lower than GTK's header:
// wxGrid centres a native title in the row less 2 pixels all round and cuts
// off what stands out of that, the lower part of small text in a 12-pixel
// row. Here a title is centred on the whole row above the header's bottom
// line.
class TitleRenderer : public wxGridColumnHeaderRendererDefault {
 public:
  void DrawLabel(const wxGrid& grid, wxDC& dc, const wxString& value, const wxRect& rect, int horizAlign,
                 int vertAlign, int textOrientation) const override {
    const wxRect row(rect.x, 0, rect.width, std::max(1, grid.GetColLabelSize() - 1));
    wxGridColumnHeaderRendererDefault::DrawLabel(grid, dc, value, row, horizAlign, vertAlign, textOrientation);
  }
};

// Gives the grid the titles' renderer; the cells' attributes are the table's.
class TitleProvider : public wxGridCellAttrProvider {
 public:
  const wxGridColumnHeaderRenderer& GetColumnHeaderRenderer(int) override { return titles_; }

 private:
  TitleRenderer titles_;
};

}  // namespace

KindListTable::KindListTable() : tick_attr_(new wxGridCellAttr()), text_attr_(new wxGridCellAttr()) {
  SetAttrProvider(new TitleProvider());
  tick_attr_->SetRenderer(new RowTickRenderer(*this));
  tick_attr_->SetReadOnly();
  text_attr_->SetAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
  // A text wider than its column ends in an ellipsis inside it.
  text_attr_->SetFitMode(wxGridFitMode::Ellipsize());
  text_attr_->SetReadOnly();
}

KindListTable::~KindListTable() {
  tick_attr_->DecRef();
  text_attr_->DecRef();
}

void KindListTable::Show(const KindList* list, const KindLayout* layout) {
  if (rows_ > 0) DeleteRows(0, rows_);
  list_ = list;
  layout_ = layout;
  rows_ = list != nullptr && layout != nullptr ? list->size() : 0;
  ticks_.assign(rows_, 0);
  if (rows_ > 0) Notify(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, int(rows_));
}

const wxString& KindListTable::Field(int row, int col) const {
  static const wxString empty;
  return HasRow(row) && col >= 0 ? layout_->Value(*list_, size_t(row), size_t(col)) : empty;
}

wxString KindListTable::Label(int row) const { return DisplayLine(Field(row, 0)); }

bool KindListTable::IsTicked(int row) const { return HasRow(row) && ticks_[size_t(row)] != 0; }

void KindListTable::SetTicked(int row, bool ticked) {
  if (HasRow(row)) ticks_[size_t(row)] = ticked;
}

void KindListTable::Toggle(int row) { SetTicked(row, !IsTicked(row)); }

void KindListTable::TickAll(bool ticked) { std::fill(ticks_.begin(), ticks_.end(), char(ticked)); }

std::vector<int> KindListTable::TickedRows() const {
  std::vector<int> rows;
  for (size_t row = 0; row < rows_; ++row) {
    if (ticks_[row] != 0) rows.push_back(int(row));
  }
  return rows;
}

int KindListTable::GetNumberRows() { return int(rows_); }

int KindListTable::GetNumberCols() { return int(titles_.size()); }

wxString KindListTable::GetValue(int row, int col) { return col > 0 ? DisplayLine(Field(row, col)) : wxString(); }

bool KindListTable::IsEmptyCell(int row, int col) { return col <= 0 || Field(row, col).empty(); }

void KindListTable::SetValue(int, int, const wxString&) {}

bool KindListTable::AppendCols(size_t count) {
  for (size_t i = 0; i < count; ++i) titles_.push_back(wxGridTableBase::GetColLabelValue(int(titles_.size())));
  Notify(wxGRIDTABLE_NOTIFY_COLS_APPENDED, int(count));
  return true;
}

bool KindListTable::DeleteRows(size_t pos, size_t count) {
  if (pos >= rows_ || count == 0 || pos + std::min(count, rows_ - pos) < rows_) return false;
  const size_t deleted = rows_ - pos;
  rows_ = pos;
  ticks_.resize(rows_);
  Notify(wxGRIDTABLE_NOTIFY_ROWS_DELETED, int(pos), int(deleted));
  return true;
}

wxString KindListTable::GetColLabelValue(int col) {
  return col >= 0 && size_t(col) < titles_.size() ? titles_[size_t(col)] : wxString();
}

void KindListTable::SetColLabelValue(int col, const wxString& title) {
  if (col >= 0 && size_t(col) < titles_.size()) titles_[size_t(col)] = title;
}

wxGridCellAttr* KindListTable::GetAttr(int, int col, wxGridCellAttr::wxAttrKind kind) {
  if (kind != wxGridCellAttr::Any && kind != wxGridCellAttr::Default) return nullptr;
  wxGridCellAttr* attr = col == 0 ? tick_attr_ : text_attr_;
  attr->IncRef();
  return attr;
}

void KindListTable::Notify(int message, int first, int second) {
  if (GetView() == nullptr) return;
  wxGridTableMessage change(this, message, first, second);
  GetView()->ProcessTableMessage(change);
}

}  // namespace app
