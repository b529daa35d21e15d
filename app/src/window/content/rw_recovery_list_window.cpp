// RwRecoveryListWindow: the descriptions, the grid and its rows, Next.
#include "window/content/rw_recovery_list_window.h"

#include <wx/dcclient.h>
#include <wx/intl.h>

#include <utility>

#include "domain/face_lookup.h"
#include "util/image_util.h"
#include "window/bv_grid.h"
#include "window/display_text.h"
#include "window/my_static_text.h"
#include "window/rw_pdf_item_grid_cell_renderer.h"
#include "window/skin_button.h"
#include "window/skin_font.h"
#include "window/window_host.h"

namespace app {
namespace {

// A description's piece of the background: from its x to the screen's right
// edge, this high.
constexpr int kDescriptionHeight = 28;
constexpr int kColLabelHeight = 12;

constexpr ButtonImages kNextImages = {"image/base/next-normal.png", "image/base/next-current.png",
                                      "image/base/next-pressed.png"};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(RwRecoveryListWindow, wxControl);

wxBEGIN_EVENT_TABLE(RwRecoveryListWindow, wxControl)
  EVT_PAINT(RwRecoveryListWindow::OnPaint)
  EVT_BUTTON(RwRecoveryListWindow::ID_LIST_NEXT, RwRecoveryListWindow::OnNext)
wxEND_EVENT_TABLE()

RwRecoveryListWindow::RwRecoveryListWindow() = default;

RwRecoveryListWindow::~RwRecoveryListWindow() { DestroyChildren(); }

bool RwRecoveryListWindow::Create(std::unique_ptr<wxBitmap> background, wxWindow* parent, int id, const wxPoint& pos,
                                  const wxSize& size, long, const wxValidator& validator) {
  background_ = std::move(background);
  if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE, validator, wxControlNameStr)) return false;
  CreateDescriptions();
  const FaceRect gridRect = FaceLookup::Rect("/face/listwindow/grid");
  grid_ = new BvGrid();
  grid_->Create(this, wxID_ANY, gridRect.GetPosition(), AtLeastOnePixel(gridRect.GetSize()), wxWANTS_CHARS,
                wxGridNameStr);
  SetupGrid();
  AddColumn(wxGetTranslation("Device Name"), 290);
  AddColumn(wxGetTranslation("Backup Date"), 170);
  AddColumn(wxGetTranslation("Serial Number"), 138);
  const wxPoint nextPos = FaceLookup::Position("/face/listwindow/scan-button");
  NewSkinButton(
      this, ID_LIST_NEXT, kNextImages, [nextPos](const wxSize&) { return nextPos; },
      background_ != nullptr ? *background_ : wxNullBitmap);
  loaded_ = false;
  Bind(wxEVT_IDLE, &RwRecoveryListWindow::OnIdle, this);
  return true;
}

void RwRecoveryListWindow::CreateDescriptions() {
  const wxString firstFont = "/face/listwindow/description1/font";
  const wxString secondFont = "/face/listwindow/description2/font";
  AddDescription("Select an iTunes backup file of your iOS device below to scan.", "/face/listwindow/description1",
                 SkinFont(FaceLookup::PointSize(firstFont),
                           FaceLookup::Bold(firstFont) ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL));
  AddDescription(
      "If your iOS device is not listed here, it may be because iTunes has not made backup for the device.",
      "/face/listwindow/description2", SkinFont(FaceLookup::PointSize(secondFont), wxFONTWEIGHT_NORMAL));
}

void RwRecoveryListWindow::AddDescription(const wxString& text, const wxString& key, const wxFont& font) {
  const wxPoint pos = FaceLookup::Position(key);
  auto* label = new MyStaticText();
  label->Create(this, wxID_ANY, text, font, nullptr, pos, wxDefaultSize, wxBORDER_NONE, wxDefaultValidator);
  if (background_ == nullptr) return;
  label_pieces_.push_back(ImageUtil::CreateSubBitmap(*background_, pos.x, pos.y,
                                                     ImageUtil::SizeOf(*background_).x - pos.x, kDescriptionHeight));
  label->SetBackgroundBitmap(label_pieces_.back().get());
}

void RwRecoveryListWindow::SetupGrid() {
  grid_->CreateGrid(0, 0, wxGrid::wxGridSelectCells);
  grid_->SetColLabelSize(kColLabelHeight);
  grid_->SetRowLabelSize(0);
  grid_->SetDefaultRowSize(36, false);
  grid_->SetScrollLineX(1);
  grid_->SetLabelFont(SkinFont(FaceLookup::PointSize("/face/listwindow/grid-label"), wxFONTWEIGHT_NORMAL));
  grid_->SetSelectionMode(wxGrid::wxGridSelectRows);
  grid_->HideCellEditControl();
  // Every cell is made read-only when it is filled.
  grid_->EnableEditing(true);
  // No frame round the current cell, which is always a read-only one.
  grid_->SetCellHighlightPenWidth(0);
  grid_->SetCellHighlightROPenWidth(0);
  grid_->EnableDragGridSize(false);
  // The native labels take the native header's height, which their text
  // needs: in 12 pixels GTK cuts it.
  grid_->SetUseNativeColLabels(true);
}

void RwRecoveryListWindow::AddColumn(const wxString& label, int width) {
  const int col = grid_->GetNumberCols();
  grid_->AppendCols(1, true);
  grid_->SetColumn(col, label, width);
  grid_->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
}

void RwRecoveryListWindow::AddRow(const wxString& name, const wxString& date, const wxString& serial) {
  const int row = grid_->GetNumberRows();
  grid_->InsertRows(row, 1, false);
  for (int col = 0; col < 3; ++col) {
    grid_->SetCellAlignment(row, col, wxALIGN_LEFT, wxALIGN_CENTRE);
    grid_->SetReadOnly(row, col);
  }
  // The name is drawn by the renderer beside its lock; the cell stays empty.
  // Each text is the Info.plist's, so the cells get their bounded lines.
  auto* renderer = new RwPdfItemGridCellRenderer();
  renderer->SetIconMode(RwPdfItemGridCellRenderer::kLockIcon);
  renderer->SetText(DisplayLine(name));
  grid_->SetCellRenderer(row, 0, renderer);
  grid_->SetCellValue(row, 1, DisplayLine(date));
  grid_->SetCellValue(row, 2, DisplayLine(serial));
}

void RwRecoveryListWindow::Update(NolSubject*, intptr_t) { Show(true); }

void RwRecoveryListWindow::OnIdle(wxIdleEvent&) {
  if (loaded_) return;
  loaded_ = true;
  Unbind(wxEVT_IDLE, &RwRecoveryListWindow::OnIdle, this);
  WindowHost* host = WindowHost::Of(this);
  if (host != nullptr) backups_ = host->Backups();
  for (const Device* device : backups_) AddRow(device->name, device->last_backup_date, device->serial_number);
}

void RwRecoveryListWindow::OnNext(wxCommandEvent&) {
  const wxArrayInt rows = grid_->GetSelectedRowsAll();
  if (rows.empty() || rows[0] < 0 || size_t(rows[0]) >= backups_.size()) return;
  Device* chosen = backups_[rows[0]];
  Hide();
  Notify(reinterpret_cast<intptr_t>(chosen));
}

void RwRecoveryListWindow::Render(wxDC& dc) {
  if (background_ != nullptr && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, false);
}

void RwRecoveryListWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Render(dc);
}

}  // namespace app
