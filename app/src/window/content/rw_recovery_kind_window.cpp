// RwRecoveryKindWindow: its children and their layout, the tree's labels,
// showing a kind, the ticks of rows and photos, and Back.
#include "window/content/rw_recovery_kind_window.h"

#include <wx/dcclient.h>
#include <wx/intl.h>

#include <cstdio>

#include "domain/domain_ib.h"
#include "domain/face_lookup.h"
#include "domain/photo_thumbnail.h"
#include "kv_ib.h"
#include "util/image_util.h"
#include "util/task_events.h"
#include "window/content/kind_columns.h"
#include "window/content/kind_records.h"
#include "window/content/photo_cells.h"
#include "window/skin_font.h"

namespace app {
namespace {

// The list grid's columns; every list kind uses the first ones.
constexpr int kListColumns = 9;
constexpr int kListLabelHeight = 12;
// The chat view stands right of the conversations, which take this width.
constexpr int kChatViewOffset = 280;
constexpr int kPhotoColumnWidth = 112;
constexpr int kListCellPoints = 9;
constexpr int kPhotoCellPoints = 8;
// Enough bitmaps for the cells that one photo grid shows, and for scrolling
// back a little.
constexpr size_t kThumbnailBitmaps = 60;

bool IsPhotoKind(int kind) { return kind == KindCameraRoll || kind == KindPhotoStream; }

// What the item grids share: cells shown but never edited, no frame around
// the current one (every cell is read-only, so neither highlight pen may
// draw), no resizing by dragging, the native column labels.
void SetReadOnlyLook(BvGrid* grid) {
  grid->HideCellEditControl();
  grid->EnableEditing(true);
  grid->SetCellHighlightPenWidth(0);
  grid->SetCellHighlightROPenWidth(0);
  grid->EnableDragGridSize(false);
  grid->SetUseNativeColLabels(true);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(RwRecoveryKindWindow, wxControl);

wxBEGIN_EVENT_TABLE(RwRecoveryKindWindow, wxControl)
  EVT_PAINT(RwRecoveryKindWindow::OnPaint)
  EVT_BUTTON(ID_KIND_BACK, RwRecoveryKindWindow::OnBack)
  EVT_BUTTON(ID_KIND_RECOVER, RwRecoveryKindWindow::OnRecover)
  EVT_THREAD(KindCallHistory, RwRecoveryKindWindow::OnKindLoaded)
  EVT_THREAD(KindNote, RwRecoveryKindWindow::OnKindLoaded)
  EVT_THREAD(KindSafari, RwRecoveryKindWindow::OnKindLoaded)
  EVT_THREAD(KindCalendar, RwRecoveryKindWindow::OnKindLoaded)
  EVT_THREAD(KindReminder, RwRecoveryKindWindow::OnKindLoaded)
  EVT_THREAD(KindSms, RwRecoveryKindWindow::OnKindLoaded)
  EVT_THREAD(KindContact, RwRecoveryKindWindow::OnKindLoaded)
  EVT_THREAD(KindVoiceMemo, RwRecoveryKindWindow::OnKindLoaded)
  EVT_THREAD(KindCameraRoll, RwRecoveryKindWindow::OnKindLoaded)
  EVT_THREAD(KindPhotoStream, RwRecoveryKindWindow::OnKindLoaded)
  EVT_THREAD(ID_THUMB_BATCH, RwRecoveryKindWindow::OnThumbnailBatch)
  EVT_THREAD(ID_THUMB_DONE, RwRecoveryKindWindow::OnThumbnailsDone)
  EVT_THREAD(ID_EXPORT_DONE, RwRecoveryKindWindow::OnExportDone)
  EVT_TREE_SEL_CHANGED(ID_KIND_TREE, RwRecoveryKindWindow::OnKindSelected)
  EVT_CHECKBOX(ID_KIND_CHECK_ALL, RwRecoveryKindWindow::OnCheckAll)
wxEND_EVENT_TABLE()

RwRecoveryKindWindow::RwRecoveryKindWindow() = default;

RwRecoveryKindWindow::~RwRecoveryKindWindow() = default;

bool RwRecoveryKindWindow::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos,
                                  const wxSize& size, long, const wxValidator& validator) {
  background_.reset(background);
  if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE, validator, wxControlNameStr)) return false;
  list_grid_ = CreateListGrid();
  camera_roll_grid_ = CreatePhotoGrid();
  photos_grid_ = CreatePhotoGrid();
  check_all_ = new wxCheckBox(this, ID_KIND_CHECK_ALL, _("Check All"),
                              wxPoint(grid_rect_.x + 4, grid_rect_.y + grid_rect_.height + 2), wxDefaultSize, 0,
                              wxDefaultValidator, wxCheckBoxNameStr);
  message_window_ = new RwKindMessageWindow(this, wxID_ANY, wxPoint(grid_rect_.x + kChatViewOffset, grid_rect_.y),
                                            wxSize(std::max(1, grid_rect_.width - kChatViewOffset), grid_rect_.height));
  message_window_->Hide();
  CreateButtons();
  const wxRect gauge = FaceLookup::Rect("/face/kindwindow/gauge");
  gauge_ = new wxGauge(this, wxID_ANY, 100, gauge.GetPosition(), gauge.GetSize(), wxGA_HORIZONTAL | wxBORDER_NONE,
                       wxDefaultValidator, wxGaugeNameStr);
  CreateTree();
  LoadFallbackPicture();
  thumbnail_bitmaps_ = std::make_shared<ThumbnailBitmaps>(kThumbnailBitmaps);
  return true;
}

BvGrid* RwRecoveryKindWindow::CreateListGrid() {
  auto* grid = new BvGrid();
  grid_rect_ = FaceLookup::Rect("/face/kindwindow/grid");
  grid->Create(this, wxID_ANY, grid_rect_.GetPosition(), grid_rect_.GetSize(), wxWANTS_CHARS, wxGridNameStr);
  SetupListGrid(grid);
  ResetShownConversation();
  grid->Bind(wxEVT_GRID_SELECT_CELL, &RwRecoveryKindWindow::OnListCellSelect, this);
  grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &RwRecoveryKindWindow::OnListCellClick, this);
  return grid;
}

void RwRecoveryKindWindow::SetupListGrid(BvGrid* grid) {
  // The rows are the kind list itself, read where drawn (KindListTable).
  list_table_ = new KindListTable();
  grid->SetTable(list_table_, true, wxGrid::wxGridSelectCells);
  grid->SetColLabelSize(kListLabelHeight);
  grid->SetRowLabelSize(0);
  grid->SetDefaultRowSize(36, false);
  grid->SetScrollLineX(1);
  grid->SetLabelFont(SkinFont(FaceLookup::PointSize("/face/kindwindow/grid-label")));
  // The skin's face at the size that fits a date in the 130-pixel columns.
  grid->SetDefaultCellFont(SkinFont(kListCellPoints));
  grid->SetSelectionMode(wxGrid::wxGridSelectRows);
  SetReadOnlyLook(grid);
  // Native labels take the native header's height; the skin's row is lower.
  grid->SetColLabelSize(kListLabelHeight);
  for (int col = 0; col < kListColumns; ++col) AddColumn(grid, _("."), 1, true);
}

BvGrid* RwRecoveryKindWindow::CreatePhotoGrid() {
  auto* grid = new BvGrid();
  grid->Create(this, wxID_ANY, grid_rect_.GetPosition(), grid_rect_.GetSize(), wxWANTS_CHARS, wxGridNameStr);
  SetupPhotoGrid(grid);
  grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &RwRecoveryKindWindow::OnPhotoCellClick, this);
  grid->Hide();
  return grid;
}

void RwRecoveryKindWindow::SetupPhotoGrid(BvGrid* grid) {
  grid->CreateGrid(0, 0, wxGrid::wxGridSelectCells);
  grid->EnableGridLines(true);
  grid->SetRowLabelSize(32);
  grid->SetDefaultRowSize(140, false);
  grid->SetScrollLineX(1);
  grid->SetLabelFont(SkinFont(9));
  // A camera's file name fits beside the check box.
  grid->SetDefaultCellFont(SkinFont(kPhotoCellPoints));
  grid->SetSelectionMode(wxGrid::wxGridSelectCells);
  SetReadOnlyLook(grid);
  for (int col = 0; col < kPhotosPerRow; ++col) AddColumn(grid, ".", kPhotoColumnWidth, true);
  grid->SetColLabelSize(0);
}

wxString RwRecoveryKindWindow::AddColumn(BvGrid* grid, const wxString& label, int width, bool shown) {
  const int col = grid->GetNumberCols();
  grid->AppendCols(1, true);
  if (shown) {
    grid->ShowCol(col);
    grid->SetColLabelValue(col, label);
    grid->SetColSize(col, width);
    grid->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
  } else {
    grid->HideCol(col);
  }
  return label;
}

void RwRecoveryKindWindow::CreateButtons() {
  // A button at the layout's position, the size of its normal image; with
  // `greyed`, a disabled look: the theme's, or else the normal image muted.
  auto makeButton = [this](int id, const char* key, const wxString& stem, bool greyed) {
    std::unique_ptr<wxBitmap> normal = ImageUtil::LoadSkinBitmap(stem + "-normal.png", wxBITMAP_TYPE_PNG);
    const wxSize size = normal != nullptr ? ImageUtil::SizeOf(*normal) : wxSize(0, 0);
    const wxPoint at = FaceLookup::Position(key);
    auto* button = new RwBitmapButton();
    button->Create(this, id, at, size, wxBORDER_NONE, wxDefaultValidator);
    if (greyed && normal != nullptr) {
      std::unique_ptr<wxBitmap> disabled = ImageUtil::LoadSkinBitmap(stem + "-disabled.png", wxBITMAP_TYPE_PNG);
      if (disabled == nullptr) {
        disabled = std::make_unique<wxBitmap>(normal->ConvertToImage().ConvertToDisabled(100), wxBITMAP_SCREEN_DEPTH);
      }
      button->SetDisabledBitmap(std::move(disabled));
    }
    if (background_ != nullptr) {
      button->SetBackgroundBitmap(ImageUtil::GetSubBitmap(*background_, at.x, at.y, size.x, size.y));
    }
    button->SetNormalBitmap(std::move(normal))
        ->SetCurrentBitmap(ImageUtil::LoadSkinBitmap(stem + "-current.png", wxBITMAP_TYPE_PNG))
        ->SetPressedBitmap(ImageUtil::LoadSkinBitmap(stem + "-pressed.png", wxBITMAP_TYPE_PNG));
    return button;
  };
  makeButton(ID_KIND_RECOVER, "/face/kindwindow/recover-button", "image/content/recover", false);
  back_button_ = makeButton(ID_KIND_BACK, "/face/kindwindow/back-button", "image/content/back", true);
}

void RwRecoveryKindWindow::CreateTree() {
  const wxRect r = FaceLookup::Rect("/face/kindwindow/treectrl");
  tree_ = new RwTreeCtrl(this, ID_KIND_TREE, r.GetPosition(), r.GetSize(),
                         wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxBORDER_NONE);
  tree_->SetBackgroundColour(FaceLookup::Colour("/face/kindwindow/treectrl/colour"));
  tree_->SetIndent(4);
  const wxTreeItemId root = tree_->AddRoot("root");
  for (int kind = 0; kind < int(Device::kKindCount); ++kind) {
    kind_items_[kind] = tree_->AppendItem(root, KindLabel(kind), kind, kind);
  }
}

void RwRecoveryKindWindow::LoadFallbackPicture() {
  const wxBitmap picture = ImageUtil::GetSkinBitmap(DomainIB::kUnloadPicture, wxBITMAP_TYPE_PNG);
  if (picture.IsOk()) fallback_ = PhotoThumbnail::Encode(picture.ConvertToImage());
}

void RwRecoveryKindWindow::Render(wxDC& dc) {
  if (background_ != nullptr && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, false);
}

void RwRecoveryKindWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

void RwRecoveryKindWindow::SetKindLabel(wxTreeItemId item, const wxString& name, int count) {
  tree_->SetItemText(item, name + wxString::Format(" (%d)", count));
}

void RwRecoveryKindWindow::RefreshKindLabels() {
  for (int kind = 0; kind < int(Device::kKindCount); ++kind) {
    const KindList* list = ListOf(kind);
    SetKindLabel(kind_items_[kind], KindLabel(kind), list != nullptr ? int(list->size()) : 0);
  }
}

void RwRecoveryKindWindow::ResetKindLabels() {
  for (int kind = 0; kind < int(Device::kKindCount); ++kind) SetKindLabel(kind_items_[kind], KindLabel(kind), 0);
  tree_->Unselect();
}

void RwRecoveryKindWindow::Update(NolSubject*, intptr_t value) {
  auto* device = reinterpret_cast<Device*>(value);
  if (device == nullptr) return;
  // The jobs use the Device shown and its lists, which the grid shows, until
  // they end; a second scan of it would replace them.
  if (pending_jobs_ > 0) {
    std::fprintf(stderr, "backupbrowser: a backup handed over while %d jobs of the one shown are pending is ignored\n",
                 pending_jobs_);
    return;
  }
  device_ = KvCheck(device);
  ForgetShownKind();
  Show(true);
  // Back comes only after every list of a scan has arrived, so a backup with
  // its first list has all ten.
  if (ListOf(KindCallHistory) != nullptr) {
    RefreshKindLabels();
    SelectKind(KindCallHistory);
    return;
  }
  StartScan();
}

void RwRecoveryKindWindow::ForgetShownKind() {
  current_kind_ = -1;
  current_items_ = nullptr;
  active_grid_ = nullptr;
  ResetShownConversation();
  check_all_->SetValue(false);
  RestoreListGridSize();
  message_window_->Hide();
}

int RwRecoveryKindWindow::KindOf(const wxTreeItemId& item) const {
  if (!item.IsOk()) return -1;
  for (int kind = 0; kind < int(Device::kKindCount); ++kind) {
    if (kind_items_[kind] == item) return kind;
  }
  return -1;
}

KindList* RwRecoveryKindWindow::ListOf(int kind) const {
  return device_ != nullptr && kind >= 0 && size_t(kind) < Device::kKindCount ? device_->kind_lists[kind].get()
                                                                              : nullptr;
}

void RwRecoveryKindWindow::SelectKind(int kind) {
  if (tree_->GetSelection() == kind_items_[kind]) {
    ShowSelectedKind(kind_items_[kind]);
  } else {
    tree_->SelectItem(kind_items_[kind], true);
  }
}

void RwRecoveryKindWindow::OnKindSelected(wxTreeEvent& event) {
  ShowSelectedKind(event.GetItem());
  event.Skip();
}

void RwRecoveryKindWindow::ShowSelectedKind(const wxTreeItemId& item) {
  // The tree selects its hidden root by itself once nothing is selected.
  const int kind = KindOf(item);
  if (kind < 0) return;
  selected_item_ = item;
  ResetShownConversation();
  RestoreListGridSize();
  check_all_->SetValue(false);
  // A kind whose list has not arrived leaves what is shown as it is.
  if (ListOf(kind) == nullptr) return;
  current_kind_ = kind;
  current_items_ = ListOf(kind);
  if (IsPhotoKind(kind)) {
    ShowPhotoKind(kind);
  } else {
    ShowListKind(kind);
  }
  // A grid keeps its scroll position from the kind it showed before; the
  // rows and their ticks are the kind's own.
  active_grid_->Scroll(0, 0);
}

void RwRecoveryKindWindow::ShowListKind(int kind) {
  active_grid_ = list_grid_;
  ShowGrids(true, false, false);
  if (kind != KindSms) message_window_->Hide();
  const KindLayout& layout = *LayoutOf(kind);
  list_grid_->BeginBatch();
  list_grid_->DeleteAllRows();
  list_grid_->HideColsFrom(int(layout.columns().size()));
  for (size_t col = 0; col < layout.columns().size(); ++col) {
    const KindColumn& column = layout.columns()[col];
    list_grid_->SetColumn(int(col), wxGetTranslation(column.title), column.WidthIn(grid_rect_.width));
  }
  if (layout.narrowed_width() > 0) list_grid_->SetSize(layout.narrowed_width(), grid_rect_.height);
  // The grid makes row 0 its current cell when rows come into an empty grid:
  // that shows the first conversation of Messages when the chat view shows
  // none, and leaves the one it shows otherwise.
  filling_list_ = true;
  list_table_->Show(current_items_, &layout);
  list_grid_->EndBatch();
  if (kind == KindSms) SelectKeptConversation();
  filling_list_ = false;
  if (kind == KindSms) message_window_->Show();
}

void RwRecoveryKindWindow::SelectKeptConversation() {
  const Sms* kept = message_window_->conversation();
  if (kept == nullptr) return;
  // The row shown selected is the one whose bubbles the view keeps.
  for (size_t row = 0; row < current_items_->size(); ++row) {
    if (RecordAt<Sms>(*current_items_, row) != kept) continue;
    list_grid_->SetGridCursor(int(row), 0);
    list_grid_->SelectRow(int(row));
    return;
  }
}

void RwRecoveryKindWindow::ShowPhotoKind(int kind) {
  active_grid_ = PhotoGridOf(kind);
  UncheckPhotoCells(int(current_items_->size()) - 1);
  ShowGrids(false, kind == KindCameraRoll, kind == KindPhotoStream);
  message_window_->Hide();
  LoadPhotoGridOnce(kind);
}

void RwRecoveryKindWindow::ShowGrids(bool list, bool cameraRoll, bool photos) {
  list_grid_->Show(list);
  camera_roll_grid_->Show(cameraRoll);
  photos_grid_->Show(photos);
}

void RwRecoveryKindWindow::RestoreListGridSize() {
  if (list_grid_->GetSize().x != grid_rect_.width) list_grid_->SetSize(grid_rect_.width, grid_rect_.height);
}

BvGrid* RwRecoveryKindWindow::PhotoGridOf(int kind) const {
  return kind == KindCameraRoll ? camera_roll_grid_ : kind == KindPhotoStream ? photos_grid_ : nullptr;
}

int RwRecoveryKindWindow::PhotoKindOf(const wxWindow* grid) const {
  if (grid == nullptr) return -1;
  return grid == camera_roll_grid_ ? int(KindCameraRoll) : grid == photos_grid_ ? int(KindPhotoStream) : -1;
}

void RwRecoveryKindWindow::OnListCellSelect(wxGridEvent& event) {
  event.Skip();
  const int row = event.GetRow();
  // The grid also selects cells of its own accord (row 0 when rows arrive).
  const bool showsConversations = current_kind_ == KindSms && tree_->GetSelection() == kind_items_[KindSms] &&
                                  list_table_->list() == current_items_;
  if (!showsConversations || row < 0 || row == shown_conversation_) return;
  if (filling_list_ && message_window_->conversation() != nullptr) return;
  const Sms* conversation = KindRecord<Sms>(*current_items_, size_t(row));
  if (conversation == nullptr) return;
  shown_conversation_ = row;
  message_window_->ShowConversation(conversation);
}

void RwRecoveryKindWindow::OnListCellClick(wxGridEvent& event) {
  event.Skip();
  const int row = event.GetRow();
  if (event.GetCol() != 0 || row < 0 || row >= list_table_->GetNumberRows()) return;
  list_table_->Toggle(row);
  list_grid_->RefreshCell(row, 0);
}

void RwRecoveryKindWindow::OnPhotoCellClick(wxGridEvent& event) {
  event.Skip();
  auto* grid = dynamic_cast<BvGrid*>(event.GetEventObject());
  const KindList* photos = ListOf(PhotoKindOf(grid));
  if (photos == nullptr) return;
  const int row = event.GetRow();
  const int col = event.GetCol();
  RwPhotoCheckCellRender* cell = PhotoCellAt(*grid, row, col);
  if (cell == nullptr || row * kPhotosPerRow + col >= int(photos->size())) return;
  cell->Toggle();
  grid->RefreshCell(row, col);
}

void RwRecoveryKindWindow::OnCheckAll(wxCommandEvent&) {
  if (active_grid_ == nullptr || current_items_ == nullptr) return;
  const bool value = check_all_->GetValue();
  if (IsPhotoKind(current_kind_)) {
    SetPhotoChecks(int(current_items_->size()) - 1, value);
  } else {
    list_table_->TickAll(value);
  }
  active_grid_->Refresh(false);
}

void RwRecoveryKindWindow::SetPhotoChecks(int last, bool value) {
  if (active_grid_ != nullptr) SetPhotoTicks(*active_grid_, last, value);
}

void RwRecoveryKindWindow::OnBack(wxCommandEvent&) {
  // Every job keeps Back disabled: the Device shown is in use until it ends.
  if (pending_jobs_ > 0) return;
  ClearPhotoFlags();
  ResetGrids();
  ResetKindLabels();
  message_window_->Clear();
  Hide();
  Notify(0);
}

void RwRecoveryKindWindow::ClearPhotoFlags() {
  camera_roll_loaded_ = false;
  photos_loaded_ = false;
}

void RwRecoveryKindWindow::ResetGrids() {
  camera_roll_grid_->Hide();
  photos_grid_->Hide();
  list_grid_->Show();
  for (BvGrid* grid : {list_grid_, camera_roll_grid_, photos_grid_}) grid->RemoveRows(0, grid->GetNumberRows(), true);
}

}  // namespace app
