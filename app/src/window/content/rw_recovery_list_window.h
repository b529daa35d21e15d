// The backup list screen: the first screen of the main window. Two lines of
// explanation, a grid with one row per backup on the computer (device name
// with a lock, last backup date, serial number) and a Next button that
// hands the chosen backup to the data-kind screen. The backups are asked
// for once, on the screen's first idle event, from the window that holds
// it, which keeps them. GUI thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "domain/kind_obj.h"
#include "util/nol_observer.h"
#include "util/nol_subject.h"

namespace app {

class BvGrid;

class RwRecoveryListWindow : public wxControl, public NolObserver, public NolSubject {
 public:
  enum { ID_LIST_NEXT = 0 };

  RwRecoveryListWindow();
  // The children go before the pieces cut for the labels.
  ~RwRecoveryListWindow() override;

  // The screen, borderless whatever `style` says, on `background` (its
  // piece of the window's picture), which it owns from here on, also when
  // the control cannot be made: then false.
  bool Create(std::unique_ptr<wxBitmap> background, wxWindow* parent, int id, const wxPoint& pos,
              const wxSize& size, long style, const wxValidator& validator);

  using wxControl::Update;
  // Shows the screen again: the data-kind screen went back.
  void Update(NolSubject* subject, intptr_t value) override;

  // The background at (0, 0); the children paint themselves.
  void Render(wxDC& dc);

  BvGrid* grid() const { return grid_; }
  // Row i of the grid shows backups()[i]; empty until the first idle event.
  const std::vector<Device*>& backups() const { return backups_; }

 private:
  void CreateDescriptions();
  void AddDescription(const wxString& text, const wxString& key, const wxFont& font);
  void SetupGrid();
  void AddColumn(const wxString& label, int width);
  void AddRow(const wxString& name, const wxString& date, const wxString& serial);

  void OnIdle(wxIdleEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnNext(wxCommandEvent& event);

  std::vector<Device*> backups_;
  BvGrid* grid_ = nullptr;
  bool loaded_ = false;
  std::unique_ptr<wxBitmap> background_;
  // The labels' pieces of the background; the labels only point at them.
  std::vector<std::unique_ptr<wxBitmap>> label_pieces_;

  wxDECLARE_DYNAMIC_CLASS(RwRecoveryListWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
