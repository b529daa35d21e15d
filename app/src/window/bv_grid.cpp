// BvGrid: the two mouse rules, the keyboard in a grid of rows, and the small
// row, column and cell operations.
#include "window/bv_grid.h"

#include <wx/settings.h>

#include <algorithm>
#include <vector>

namespace app {
namespace {

// A borrowed pointer: the grid handed out one reference of its own.
template <class T>
T* Borrowed(T* object) {
  if (object != nullptr && object->GetRefCount() > 1) object->DecRef();
  return object;
}

// The keys with which wxGrid moves its cursor.
bool MovesCursor(int key) {
  switch (key) {
    case WXK_UP:
    case WXK_DOWN:
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    case WXK_HOME:
    case WXK_END:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      return true;
    default:
      return false;
  }
}

}  // namespace

wxIMPLEMENT_CLASS(BvGrid, wxGrid);

wxBEGIN_EVENT_TABLE(BvGrid, wxGrid)
  EVT_GRID_CELL_LEFT_CLICK(BvGrid::OnCellLeftClick)
  EVT_KEY_DOWN(BvGrid::OnKeyDown)
  EVT_GRID_TABBING(BvGrid::OnTabbing)
wxEND_EVENT_TABLE()

BvGrid::BvGrid() = default;

BvGrid::BvGrid(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style, const wxString& name) {
  Create(parent, id, pos, size, style, name);
}

bool BvGrid::Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
                    const wxString& name) {
  if (!wxGrid::Create(parent, id, pos, size, style, name)) return false;
  // Below this width wxGrid ignores SetColSize.
  SetColMinimalAcceptableWidth(1);
  GetGridWindow()->Bind(wxEVT_LEFT_DOWN, &BvGrid::OnGridWindowLeftDown, this);
  GetGridWindow()->Bind(wxEVT_SET_FOCUS, &BvGrid::OnGridWindowFocus, this);
  GetGridWindow()->Bind(wxEVT_KILL_FOCUS, &BvGrid::OnGridWindowFocus, this);
  UseSelectionText(HasFocus());
  return true;
}

void BvGrid::OnGridWindowFocus(wxFocusEvent& event) {
  UseSelectionText(event.GetEventType() == wxEVT_SET_FOCUS);
  // wxGrid's own handler repaints the selection in the colours of the focus.
  event.Skip();
}

void BvGrid::UseSelectionText(bool focused) {
  SetSelectionForeground(focused ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                 : GetDefaultCellTextColour());
}

void BvGrid::OnCellLeftClick(wxGridEvent& event) {
  const int row = event.GetRow();
  if (!event.CmdDown()) {
    event.Skip();
    return;
  }
  // Not skipped: the cursor stays and the rest of the selection with it.
  if (IsInSelection(row, 0)) {
    DeselectRow(row);
    Refresh(true);
  } else {
    SelectRow(row, true);
  }
}

void BvGrid::OnGridWindowLeftDown(wxMouseEvent& event) {
  const wxPoint logical = CalcUnscrolledPosition(event.GetPosition());
  if (YToRow(logical.y) == -1) ClearSelection();
  event.Skip();
}

void BvGrid::OnKeyDown(wxKeyEvent& event) {
  // Shift extends the selection, as wxGrid has it.
  if (!SelectsRows() || event.ShiftDown() || !MovesCursor(event.GetKeyCode())) {
    event.Skip();
    return;
  }
  const wxGridCellCoords before(GetGridCursorRow(), GetGridCursorCol());
  wxGrid::OnKeyDown(event);
  // wxGrid's own entry of the table would take the key again.
  event.Skip(false);
  const int row = GetGridCursorRow();
  if (wxGridCellCoords(row, GetGridCursorCol()) != before && row >= 0) SelectRow(row);
}

void BvGrid::OnTabbing(wxGridEvent& event) {
  if (!SelectsRows()) {
    event.Skip();
    return;
  }
  FocusSibling(!event.ShiftDown());
}

void BvGrid::FocusSibling(bool forward) {
  // Navigate() follows GTK's order, which stops on the grid's own window on
  // the way out of its cells: the parent's children, in order, here.
  const wxWindowList& children = GetParent()->GetChildren();
  const std::vector<wxWindow*> siblings(children.begin(), children.end());
  const auto self = std::find(siblings.begin(), siblings.end(), this);
  if (self == siblings.end()) return;
  const size_t count = siblings.size();
  const size_t at = size_t(self - siblings.begin());
  for (size_t step = 1; step < count; ++step) {
    wxWindow* sibling = siblings[(at + (forward ? step : count - step)) % count];
    if (sibling->CanAcceptFocusFromKeyboard()) {
      sibling->SetFocusFromKbd();
      return;
    }
  }
}

wxArrayInt BvGrid::GetSelectedRowsAll() const {
  wxArrayInt rows = GetSelectedRows();
  const wxGridCellCoordsArray tops = GetSelectionBlockTopLeft();
  const wxGridCellCoordsArray bottoms = GetSelectionBlockBottomRight();
  const size_t blocks = std::min(tops.size(), bottoms.size());
  for (size_t i = 0; i < blocks; ++i) {
    for (int row = tops[i].GetRow(); row <= bottoms[i].GetRow(); ++row) rows.Add(row);
  }
  return rows;
}

wxGridCellRenderer* BvGrid::GetCellRendererPtr(int row, int col) const { return Borrowed(GetCellRenderer(row, col)); }

wxGridCellEditor* BvGrid::GetCellEditorPtr(int row, int col) const { return Borrowed(GetCellEditor(row, col)); }

void BvGrid::RefreshCell(int row, int col) {
  wxRect rect = CellToRect(row, col);
  if (rect.width <= 0 || rect.height <= 0) return;
  rect.SetPosition(CalcScrolledPosition(rect.GetPosition()));
  GetGridWindow()->Refresh(true, &rect);
}

void BvGrid::HideColsFrom(int first) {
  for (int col = first; col < GetNumberCols(); ++col) SetColSize(col, 0);
}

bool BvGrid::DeleteAllRows() { return RemoveRows(0, GetNumberRows(), true); }

bool BvGrid::RemoveRows(int pos, int num, bool updateLabels) {
  return num != 0 && DeleteRows(pos, num, updateLabels);
}

bool BvGrid::RemoveCols(int pos, int num, bool updateLabels) {
  return num != 0 && DeleteCols(pos, num, updateLabels);
}

void BvGrid::SetColumn(int col, const wxString& label, int width) {
  SetColLabelValue(col, label);
  // wxGrid asserts on a negative width.
  SetColSize(col, std::max(width, 0));
}

}  // namespace app
