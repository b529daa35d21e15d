// The data-kind screen: the data of one backup. A tree of the ten kinds with
// their counts on the left; on the right the list grid (the eight text and
// voice kinds; narrowed beside the chat view for Messages) or one of the two
// photo grids; under them Check All, the progress gauge, Recover and Back.
// It scans a backup the first time it is shown, fills the photo grids from
// thumbnail batches and exports the ticked items, each on a task of the
// frame's TaskCounter. GUI thread only.
//
// The class is written in two files: its construction, layout and kind
// selection (rw_recovery_kind_window.cpp), and its jobs, photos and Recover
// (rw_recovery_kind_jobs.cpp); the list grid's table, the kinds' columns and
// the photo cells have files of their own.
#pragma once

#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/gauge.h>
#include <wx/treectrl.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

#include "domain/kind_obj.h"
#include "util/nol_observer.h"
#include "util/nol_subject.h"
#include "window/bv_grid.h"
#include "window/content/kind_list_table.h"
#include "window/content/rw_kind_message_window.h"
#include "window/rw_bitmap_button.h"
#include "window/rw_tree_ctrl.h"
#include "window/thumbnail_bitmaps.h"

class wxThreadEvent;

namespace app {

class ExportTask;
class PhotoThumbnail;
class TaskCounter;

class RwRecoveryKindWindow : public wxControl, public NolObserver, public NolSubject {
 public:
  // The window ids of the screen's own children.
  enum {
    ID_KIND_BACK = 0,
    ID_KIND_RECOVER = 1,
    ID_KIND_TREE = 2,
    ID_KIND_CHECK_ALL = 3,
  };

  RwRecoveryKindWindow();
  ~RwRecoveryKindWindow() override;

  // Builds the screen and its children, placed by the skin layout; the
  // screen owns `background`, its piece of the frame's picture, from now on,
  // also when it returns false (the window could not be made). The style is
  // not used: the screen has no border.
  bool Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
              const wxValidator& validator);

  // The list screen hands over a backup (`value`, a Device; 0 does nothing):
  // the screen shows itself, then shows Call History of a backup scanned
  // before, or starts its scan.
  void Update(NolSubject* from, intptr_t value) override;
  using wxControl::Update;

  // The background piece at (0, 0); the children paint themselves.
  void Render(wxDC& dc);

  // What the screen shows, for whoever drives it.
  RwTreeCtrl* tree() const { return tree_; }
  wxTreeItemId KindItem(int kind) const { return kind_items_[kind]; }
  BvGrid* list_grid() const { return list_grid_; }
  KindListTable* list_table() const { return list_table_; }
  BvGrid* camera_roll_grid() const { return camera_roll_grid_; }
  BvGrid* photos_grid() const { return photos_grid_; }
  BvGrid* active_grid() const { return active_grid_; }
  RwKindMessageWindow* message_window() const { return message_window_; }
  wxCheckBox* check_all() const { return check_all_; }
  wxGauge* gauge() const { return gauge_; }
  RwBitmapButton* back_button() const { return back_button_; }
  int current_kind() const { return current_kind_; }
  int pending_jobs() const { return pending_jobs_; }
  int total_jobs() const { return total_jobs_; }
  int shown_conversation() const { return shown_conversation_; }
  const ThumbnailBitmaps& thumbnail_bitmaps() const { return *thumbnail_bitmaps_; }

 private:
  // Construction and layout.
  BvGrid* CreateListGrid();
  void SetupListGrid(BvGrid* grid);
  BvGrid* CreatePhotoGrid();
  void SetupPhotoGrid(BvGrid* grid);
  wxString AddColumn(BvGrid* grid, const wxString& label, int width, bool shown);
  void CreateButtons();
  void CreateTree();
  void LoadFallbackPicture();
  void OnPaint(wxPaintEvent& event);

  // Tree labels.
  void SetKindLabel(wxTreeItemId item, const wxString& name, int count);
  void RefreshKindLabels();
  void ResetKindLabels();

  // Showing a kind.
  void OnKindSelected(wxTreeEvent& event);
  // The kind code of a kind item of the tree; -1 for any other item.
  int KindOf(const wxTreeItemId& item) const;
  // Shows kind `kind`, selecting its item unless it is selected already (the
  // tree sends nothing then).
  void SelectKind(int kind);
  void ShowSelectedKind(const wxTreeItemId& item);
  void ShowListKind(int kind);
  void ShowPhotoKind(int kind);
  void ShowGrids(bool list, bool cameraRoll, bool photos);
  void RestoreListGridSize();
  void ResetShownConversation() { shown_conversation_ = -1; }
  // Puts the grid's cursor and selection on the conversation whose bubbles
  // the chat view kept, when it kept any.
  void SelectKeptConversation();
  // Nothing is shown: nothing may be acted on until a kind is.
  void ForgetShownKind();
  // The photo grid of a photo kind, and the kind of a photo grid (-1 else).
  BvGrid* PhotoGridOf(int kind) const;
  int PhotoKindOf(const wxWindow* grid) const;
  // The Device's list of `kind`; NULL until it has arrived.
  KindList* ListOf(int kind) const;

  // Rows, photos and their ticks.
  void OnListCellSelect(wxGridEvent& event);
  void OnListCellClick(wxGridEvent& event);
  void OnPhotoCellClick(wxGridEvent& event);
  void OnCheckAll(wxCommandEvent& event);
  void SetPhotoChecks(int last, bool value);
  void UncheckPhotoCells(int last) { SetPhotoChecks(last, false); }

  // Back.
  void OnBack(wxCommandEvent& event);
  void ClearPhotoFlags();
  void ResetGrids();

  // Jobs: the scan, thumbnail runs and exports, counted for the gauge and
  // for Back, each a task of the frame's counter.
  void StartScan();
  void JobStart();
  void JobDone();
  // Takes back the count of `count` jobs whose task did not start, and the
  // gauge's value from before.
  void UndoJobs(int count, int gauge_before);
  TaskCounter* Tasks() const;
  const std::atomic<bool>* StopFlag() const;
  // Starts `body` on a task of the frame; false (the record deleted) when it
  // did not start.
  template <class Record>
  bool StartTask(Record* record, void (*body)(Record*));
  // The final event of a task has been handled.
  void EndTask();
  // Runs `loop` in the frame's guard; false when it did not run.
  bool RunModal(const std::function<void()>& loop);

  void OnKindLoaded(wxThreadEvent& event);

  // Photos.
  void LoadPhotoGridOnce(int kind);
  // Fills the active photo grid at once, or starts its thumbnail run; false
  // when the run did not start.
  bool LoadPhotoGrid(KindList& photos);
  void OnThumbnailBatch(wxThreadEvent& event);
  void OnThumbnailsDone(wxThreadEvent& event);

  // Recover.
  void OnRecover(wxCommandEvent& event);
  wxWindow* CollectChecked(ExportTask& task);
  void OnExportDone(wxThreadEvent& event);
  void ReportExportFailures(int failures);

  RwBitmapButton* back_button_ = nullptr;
  int pending_jobs_ = 0;
  int total_jobs_ = 0;
  wxGauge* gauge_ = nullptr;
  wxCheckBox* check_all_ = nullptr;
  BvGrid* list_grid_ = nullptr;
  KindListTable* list_table_ = nullptr;  // owned by the list grid
  int shown_conversation_ = -1;
  bool filling_list_ = false;  // the list grid's own cursor moves are no choice of the user's
  wxRect grid_rect_;
  RwTreeCtrl* tree_ = nullptr;
  Device* device_ = nullptr;
  std::unique_ptr<wxBitmap> background_;
  wxTreeItemId selected_item_;
  int current_kind_ = -1;
  KindList* current_items_ = nullptr;
  std::array<wxTreeItemId, Device::kKindCount> kind_items_;
  RwKindMessageWindow* message_window_ = nullptr;
  BvGrid* camera_roll_grid_ = nullptr;
  bool camera_roll_loaded_ = false;
  BvGrid* photos_grid_ = nullptr;
  bool photos_loaded_ = false;
  BvGrid* active_grid_ = nullptr;
  // The picture of a photo that cannot be decoded, loaded once; and the
  // bitmaps of the thumbnails that the photo grids drew last.
  std::shared_ptr<const PhotoThumbnail> fallback_;
  std::shared_ptr<ThumbnailBitmaps> thumbnail_bitmaps_;

  wxDECLARE_DYNAMIC_CLASS_NO_COPY(RwRecoveryKindWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace app
