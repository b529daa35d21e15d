// The data-kind screen's jobs over a stand-in service that can hold the
// scan at a kind: the gauge and Back while lists arrive and an export runs,
// another backup handed over meanwhile, refused launches, the photo grids
// filled batch by batch and again at once, photo ticks and Check All while
// photos arrive, and closing the frame while each kind of task runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../export_test_kit.h"
#include "apptest/image_gate.h"
#include "apptest/picture_kit.h"
#include "apptest/render.h"
#include "apptest/stand_in_service.h"
#include "domain/domain_ib.h"
#include "domain/photo_thumbnail.h"
#include "kind_screen_fixture.h"
#include "kit/backup_kit.h"
#include "kv_ib.h"
#include "util/image_util.h"
#include "util/task_events.h"
#include "window/content/photo_cells.h"
#include "window/content/rw_recovery_list_window.h"
#include "window/folder_dialog.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Sits in front of a window's own handler and records, after the window
// has handled each thread event, what the user sees of the jobs.
class EventSpy : public wxEvtHandler {
 public:
  // One handled event with the state of the screen right after it: the gauge's value and whether
  // Back could be pressed.
  struct Seen {
    int id;
    wxString text;
    int gauge;
    bool back;
  };

  explicit EventSpy(RwRecoveryKindWindow& screen) : screen_(screen) {
    Bind(wxEVT_THREAD, &EventSpy::OnThread, this);
    // The spy must be popped while the screen still exists. A spy local to a test body is, since
    // the frame is closed later, in TearDown.
    screen.PushEventHandler(this);
  }
  // PopEventHandler does not delete the handler unless asked to, which suits a spy on the stack.
  ~EventSpy() override { screen_.PopEventHandler(); }

  const std::vector<Seen>& seen() const { return seen_; }
  std::vector<int> ids() const {
    std::vector<int> ids;
    for (const Seen& s : seen_) ids.push_back(s.id);
    return ids;
  }
  std::vector<wxString> batches() const {
    std::vector<wxString> batches;
    for (const Seen& s : seen_) {
      if (s.id == ID_THUMB_BATCH) batches.push_back(s.text);
    }
    return batches;
  }
  bool Saw(int id) const {
    for (const Seen& s : seen_) {
      if (s.id == id) return true;
    }
    return false;
  }

 private:
  void OnThread(wxThreadEvent& event) {
    const wxString text = event.GetString();
    // Handing the event on by hand makes the screen update its counts first; the gauge and Back
    // read below are therefore the result of this event, not the state before it.
    GetNextHandler()->ProcessEvent(event);
    seen_.push_back({event.GetId(), text, screen_.gauge()->GetValue(), screen_.back_button()->IsEnabled()});
  }

  RwRecoveryKindWindow& screen_;
  std::vector<Seen> seen_;
};

// A list's arrival is announced by an event whose id is its kind code, so this order can be
// compared directly with the ids a spy has seen.
const std::vector<int> kScanOrder(DomainIB::kScanOrder.begin(), DomainIB::kScanOrder.end());

// The pictures a photo list cycles through; the thumbnail of each, or none
// for those that show the fallback picture.
struct PictureFile {
  const char* name;
  bool decodes;
};
// Photo i takes entry i % 4, so photos 2, 3, 6 and 7 of a list are those without a picture of
// their own.
const PictureFile kPictures[] = {
    {"beach.jpg", true}, {"logo.png", true}, {"broken.png", false}, {"notes.txt", false}};

// The program over a stand-in service whose one backup is the computer's.
class KindScreenOnStandIn : public KindScreenTest {
 protected:
  KindScreenOnStandIn() {
    service_.ListEntry("Stand-in Phone");
    // Every kind starts with an empty list so that a scan always gets an answer; tests replace
    // single results before they choose the backup.
    for (KindCode code = 0; code < Device::kKindCount; ++code) service_.SetResult(code, [] { return Array({}); });
    service_.SetResult(KindCallHistory, [] {
      return Array({Dict({{"name", Str("Ann Lee")}, {"address", Str("+1 555 0100")}}),
                    Dict({{"name", Str("Bo Chen")}}), Dict({{"name", Str("Cy Diaz")}})});
    });
    // The pictures are drawn before the program's start registers the handlers.
    ImageUtil::RegisterHandlers();
    // The sizes give known thumbnails: 640 x 480 shrinks to 100 x 75, and 150 x 150 to 100 x 100.
    const std::string red = EncodeImage(SolidImage(640, 480, wxColour(220, 30, 30)), wxBITMAP_TYPE_JPEG);
    const std::string green = EncodeImage(SolidImage(150, 150, wxColour(30, 160, 90)), wxBITMAP_TYPE_PNG);
    kit::WriteFile(Path("beach.jpg"), red);
    kit::WriteFile(Path("logo.png"), green);
    // Half of a PNG keeps its signature but lacks the rest of its data, unlike the text file,
    // which is no picture from its first byte.
    kit::WriteFile(Path("broken.png"), green.substr(0, green.size() / 2));
    kit::WriteFile(Path("notes.txt"), "Call the plumber on Monday.\n");
    kit::WriteFile(Path("held.gate"), ImageGate::kContents);
  }
  void SetUp() override {
    OpenFrame();
    // An ASSERT, since device() takes the first backup without looking whether there is one.
    ASSERT_EQ(frame()->Backups().size(), 1u);
  }

  // The frame's Device of the stand-in's backup.
  Device& device() { return *frame()->Backups().front(); }

  std::string Path(const char* name) const { return pictures_.path() + "/" + name; }

  // `count` photos of kind `code` over the pictures in turn; photo `gate`
  // holds the task at the image gate.
  void SetPhotos(KindCode code, int count, int gate = -1) {
    // The list is built when the service is asked for the kind, so this must be called before the
    // scan reaches it. Count and gate are captured by value because they are gone by then.
    service_.SetResult(code, [this, count, gate] {
      plist_t photos = Array({});
      for (int i = 0; i < count; ++i) {
        // The default gate of -1 matches no index, so no photo is held. Otherwise the held photo
        // replaces the picture whose turn it was, and the others keep theirs.
        const std::string name = i == gate ? "held.gate" : kPictures[i % std::size(kPictures)].name;
        plist_array_append_item(photos, Dict({{"file_name", Str(("IMG_" + std::to_string(i) + "_" + name).c_str())},
                                              {"path", Str(Path(name.c_str()).c_str())},
                                              {"size", plist_new_uint(1000)}}));
      }
      return photos;
    });
  }

  // Chooses the backup, once read, and its camera roll of `count` photos,
  // whose thumbnail task the image gate holds at photo `held`.
  void ShowCameraRollHeldAt(int count, int held) {
    SetPhotos(KindCameraRoll, count, held);
    // The scan has ended before the kind is selected, so the thumbnail task is the only job left
    // when this returns.
    ChooseAndWait(device());
    SelectKind(KindCameraRoll);
  }

  // Declared so that the frame (closed in TearDown) goes before them.
  kit::TempDir pictures_{"kind screen pictures"};
  StandInService service_;
};

TEST_F(KindScreenOnStandIn, TheGaugeCountsTheListsAndBackWaitsForTheWholeScan) {
  EventSpy spy(screen());
  // Set before the backup is chosen; otherwise the scan could be past this kind already.
  service_.HoldAt(KindCallHistory);
  Choose(device());
  ASSERT_TRUE(wxtest::PumpUntil([this] { return service_.Holding(); }));
  EXPECT_EQ(screen().gauge()->GetValue(), 0);
  EXPECT_FALSE(screen().back_button()->IsEnabled());
  EXPECT_EQ(screen().pending_jobs(), 10);
  EXPECT_EQ(screen().total_jobs(), 10);
  // Selected before its list has arrived: nothing to show yet.
  SelectKind(KindCallHistory);
  // -1 means that no kind is shown.
  EXPECT_EQ(screen().current_kind(), -1);

  service_.Release();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(spy.ids(), kScanOrder);
  for (size_t i = 0; i < spy.seen().size(); ++i) {
    // Ten lists make ten equal steps: the first event leaves the gauge at 10 and the tenth at 100.
    // Back is enabled by the tenth alone.
    EXPECT_EQ(spy.seen()[i].gauge, int(i + 1) * 10) << i;
    EXPECT_EQ(spy.seen()[i].back, i + 1 == spy.seen().size()) << i;
  }
  // Shown when its list arrived, although its item was selected already.
  EXPECT_EQ(screen().current_kind(), KindCallHistory);
  EXPECT_EQ(screen().list_grid()->GetNumberRows(), 3);
  EXPECT_EQ(screen().list_table()->Label(1), "Bo Chen");
  // The total falls back to 0 with the last job, so the next jobs are counted from the start.
  EXPECT_EQ(screen().total_jobs(), 0);
}

TEST_F(KindScreenOnStandIn, AnExportDuringTheScanIsAnEleventhJob) {
  EventSpy spy(screen());
  service_.HoldAt(KindCalendar);  // after call history, notes and Safari
  Choose(device());
  // The service can reach the hold while events of earlier lists are still queued. Waiting for 7
  // pending jobs as well makes sure all three lists have been handled.
  ASSERT_TRUE(wxtest::PumpUntil([this] { return service_.Holding() && screen().pending_jobs() == 7; }));
  EXPECT_EQ(screen().gauge()->GetValue(), 30);
  ClickCell(*screen().list_grid(), 0, 0);
  kit::TempDir out("recovered");
  Recover(wxString::FromUTF8(out.path()));
  // The export raises the total while three jobs are done, so the gauge steps back from 3/10 to
  // 3/11, which is 27 after rounding down.
  EXPECT_EQ(screen().gauge()->GetValue(), 27);
  EXPECT_EQ(screen().pending_jobs(), 8);
  EXPECT_EQ(screen().total_jobs(), 11);

  ASSERT_TRUE(wxtest::PumpUntil([&spy] { return spy.Saw(ID_EXPORT_DONE); }));
  // The export is the fourth of eleven jobs to end: 4/11 gives 36. Seven lists are still to come,
  // so Back stays disabled.
  EXPECT_EQ(spy.seen().back().gauge, 36);
  EXPECT_FALSE(spy.seen().back().back);
  EXPECT_EQ(ListFolder(out.path()), std::vector<std::string>{"Call History.html"});
  service_.Release();
  ASSERT_TRUE(WaitIdle());
  EXPECT_TRUE(screen().back_button()->IsEnabled());
  EXPECT_EQ(screen().gauge()->GetValue(), 100);
  EXPECT_EQ(screen().total_jobs(), 0);
}

TEST_F(KindScreenOnStandIn, ABackupHandedOverWhileJobsArePendingIsIgnored) {
  service_.HoldAt(KindNote);
  Choose(device());
  ASSERT_TRUE(wxtest::PumpUntil([this] { return service_.Holding(); }));
  // It has the same entry as the backup shown, so a scan of it would succeed and fill its lists;
  // that they stay empty shows that none was started.
  Device other;
  other.entry = service_.entry();
  testing::internal::CaptureStderr();
  // As the list screen hands over a backup.
  static_cast<NolSubject*>(frame()->list_window())->Notify(reinterpret_cast<intptr_t>(&other));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "backupbrowser: a backup handed over while 9 jobs of the one shown are pending is ignored\n");
  // The scan is held at its second kind, so one list of ten is in and nine are pending, as before
  // the second backup was handed over.
  EXPECT_EQ(screen().pending_jobs(), 9);
  service_.Release();
  ASSERT_TRUE(WaitIdle());
  // One scan, of the backup shown, whose lists the screen shows.
  EXPECT_EQ(service_.Queried().size(), size_t(Device::kKindCount));
  for (KindCode code = 0; code < Device::kKindCount; ++code) {
    EXPECT_NE(device().kind_lists[code], nullptr) << "kind " << code;
    EXPECT_EQ(other.kind_lists[code], nullptr) << "kind " << code;
  }
  EXPECT_EQ(screen().list_table()->list(), device().kind_lists[KindCallHistory].get());
  EXPECT_EQ(screen().tree()->GetItemText(screen().KindItem(KindCallHistory)), "Call History (3)");
}

TEST_F(KindScreenOnStandIn, ALaunchThatIsRefusedGivesEveryCountBack) {
  // After this the frame takes no new task, so each launch below fails after the user's move has
  // asked for it.
  frame()->Tasks().RequestStop();
  Choose(device());
  EXPECT_EQ(screen().pending_jobs(), 0);
  EXPECT_EQ(screen().total_jobs(), 0);
  EXPECT_TRUE(screen().back_button()->IsEnabled());
  EXPECT_EQ(screen().gauge()->GetValue(), 0);
  EXPECT_TRUE(service_.Queried().empty());

  // A backup read before: the thumbnails and an export are refused alike.
  for (KindCode code = 0; code < Device::kKindCount; ++code) {
    // A backup whose lists are all there counts as read: choosing it again starts no scan and
    // shows call history at once.
    device().kind_lists[code] = std::make_unique<KindList>(code);
  }
  // One record is enough for a row to tick, without which Recover would have nothing to launch.
  device().kind_lists[KindCallHistory]->Add(std::make_unique<CallHistory>());
  auto photo = std::make_unique<Photo>();
  // The photo has a path but no thumbnail, so selecting the camera roll has to ask for a task.
  photo->path = wxString::FromUTF8(Path("beach.jpg"));
  device().kind_lists[KindCameraRoll]->Add(std::move(photo));
  Press(RwRecoveryKindWindow::ID_KIND_BACK);
  Choose(device());
  EXPECT_EQ(screen().current_kind(), KindCallHistory);
  ClickCell(*screen().list_grid(), 0, 0);
  Recover(wxString("/tmp"));
  SelectKind(KindCameraRoll);
  EXPECT_EQ(screen().pending_jobs(), 0);
  EXPECT_EQ(screen().total_jobs(), 0);
  EXPECT_TRUE(screen().back_button()->IsEnabled());
  EXPECT_EQ(screen().gauge()->GetValue(), 0);
}

TEST_F(KindScreenOnStandIn, PhotosComeInBatchesIntoTheirCells) {
  SetPhotos(KindCameraRoll, 45);
  SetPhotos(KindPhotoStream, 43);
  ChooseAndWait(device());
  // Installed after the scan has ended, so it sees the events of the thumbnail tasks only.
  EventSpy spy(screen());
  struct Case {
    KindCode kind;
    BvGrid* grid;
    std::vector<wxString> batches;
  };
  // Batches hold 20 photos and are named by their first and last index. 45 photos leave 5 for the
  // last one, 40 to 44; 43 photos leave 3, 40 to 42.
  const Case cases[] = {
      {KindCameraRoll, screen().camera_roll_grid(), {"0:19", "20:39", "40:44"}},
      {KindPhotoStream, screen().photos_grid(), {"0:19", "20:39", "40:42"}},
  };
  size_t seen = 0;
  for (const Case& c : cases) {
    SelectKind(c.kind);
    EXPECT_TRUE(c.grid->IsShown());
    EXPECT_FALSE(screen().list_grid()->IsShown());
    EXPECT_EQ(screen().pending_jobs(), 1);
    EXPECT_FALSE(screen().back_button()->IsEnabled());
    ASSERT_TRUE(WaitIdle());
    std::vector<wxString> batches = spy.batches();
    // The spy keeps the batches of both kinds, so those of the earlier case are cut off the front:
    // none in the first round, three in the second.
    batches.erase(batches.begin(), batches.begin() + seen);
    seen += batches.size();
    EXPECT_EQ(batches, c.batches);
    EXPECT_EQ(screen().gauge()->GetValue(), 100);
    EXPECT_TRUE(screen().back_button()->IsEnabled());

    const KindList& photos = *device().kind_lists[c.kind];
    // Five photos to a row: both 45 and 43 need nine rows, but 43 leave the last two cells of row
    // 8 empty.
    EXPECT_EQ(c.grid->GetNumberRows(), 9);
    for (int row = 0; row < 9; ++row) {
      for (int col = 0; col < kPhotosPerRow; ++col) {
        const size_t i = size_t(row) * kPhotosPerRow + col;
        RwPhotoCheckCellRender* cell = PhotoCellAt(*c.grid, row, col);
        // A cell past the last photo has no photo renderer. In the photo stream, row 8, column 3
        // is index 43, the first such cell.
        if (i >= photos.size()) {
          EXPECT_EQ(cell, nullptr) << row << "," << col;
          continue;
        }
        ASSERT_NE(cell, nullptr) << row << "," << col;
        EXPECT_FALSE(cell->IsChecked());
        EXPECT_EQ(wxSize(c.grid->GetColSize(col), c.grid->GetRowSize(row)), wxSize(112, 140));
        // The cell shows its photo's name below the picture.
        const wxImage drawn = RenderedCell(*cell, *c.grid, row, col, wxRect(0, 0, 112, 140), false, wxSize(112, 140));
        EXPECT_FALSE(InkBox(drawn, {wxColour(255, 255, 255)}, wxRect(20, 118, 92, 20)).IsEmpty()) << i;
      }
    }
  }
}

TEST_F(KindScreenOnStandIn, APhotoShowsItsPictureOrTheFallbackOnce) {
  SetPhotos(KindCameraRoll, 8);
  ChooseAndWait(device());
  SelectKind(KindCameraRoll);
  ASSERT_TRUE(WaitIdle());
  const KindList& photos = *device().kind_lists[KindCameraRoll];
  const Photo& beach = *RecordAt<Photo>(photos, 0);
  ASSERT_NE(beach.thumbnail, nullptr);
  EXPECT_EQ(beach.thumbnail->size(), wxSize(100, 75));
  EXPECT_EQ(RecordAt<Photo>(photos, 1)->thumbnail->size(), wxSize(100, 100));
  // The broken picture and the text file share the theme's picture.
  const auto fallback = RecordAt<Photo>(photos, 2)->thumbnail;
  ASSERT_NE(fallback, nullptr);
  // The shared pointers themselves are compared: photos without a picture share one thumbnail
  // instead of holding equal copies.
  EXPECT_EQ(RecordAt<Photo>(photos, 3)->thumbnail, fallback);
  EXPECT_EQ(RecordAt<Photo>(photos, 6)->thumbnail, fallback);
  EXPECT_EQ(fallback->size(), ImageUtil::SizeOf(ImageUtil::GetSkinBitmap(DomainIB::kUnloadPicture, wxBITMAP_TYPE_PNG)));

  BvGrid& grid = *screen().camera_roll_grid();
  const wxImage drawn =
      RenderedCell(*PhotoCellAt(grid, 0, 0), grid, 0, 0, wxRect(0, 0, 112, 140), false, wxSize(112, 140));
  const wxColour middle(drawn.GetRed(56, 43), drawn.GetGreen(56, 43), drawn.GetBlue(56, 43));
  // JPEG is lossy, so the colour is only near the red that was drawn.
  EXPECT_NEAR(middle.Red(), 220, 8);
  EXPECT_NEAR(middle.Green(), 30, 8);
  // Drawing made bitmaps for the cells drawn, the fallback's once.
  const size_t made = screen().thumbnail_bitmaps().made();
  for (const int col : {2, 3}) RenderedCell(*PhotoCellAt(grid, 0, col), grid, 0, col, wxRect(0, 0, 112, 140), false, {112, 140});
  RenderedCell(*PhotoCellAt(grid, 0, 0), grid, 0, 0, wxRect(0, 0, 112, 140), false, {112, 140});
  EXPECT_LE(screen().thumbnail_bitmaps().made(), made + 1);
}

TEST_F(KindScreenOnStandIn, ASecondVisitFillsThePhotosAtOnceWithoutATask) {
  SetPhotos(KindCameraRoll, 12);
  ChooseAndWait(device());
  SelectKind(KindCameraRoll);
  ASSERT_TRUE(WaitIdle());
  // Ticks photo 1, so that the second visit can show that ticks do not survive Back.
  ClickCell(*screen().camera_roll_grid(), 0, 1);
  Press(RwRecoveryKindWindow::ID_KIND_BACK);
  EXPECT_EQ(screen().camera_roll_grid()->GetNumberRows(), 0);

  EventSpy spy(screen());
  Choose(device());
  SelectKind(KindCameraRoll);
  // Checked without pumping first: the lists and thumbnails are kept with the backup, so neither a
  // scan nor a thumbnail task is started.
  EXPECT_TRUE(Idle());
  BvGrid& grid = *screen().camera_roll_grid();
  // 12 photos fill two rows of five and two cells of a third, so the last one, index 11, sits at
  // row 2, column 1.
  ASSERT_EQ(grid.GetNumberRows(), 3);
  EXPECT_NE(PhotoCellAt(grid, 2, 1), nullptr);
  EXPECT_EQ(PhotoCellAt(grid, 2, 2), nullptr);
  EXPECT_TRUE(TickedPhotos(grid, 11).empty());
  // An event posted by mistake would still be queued, so the loop runs once before the spy is
  // asked.
  wxtest::Pump();
  EXPECT_TRUE(spy.seen().empty());
  EXPECT_EQ(screen().gauge()->GetValue(), 100);
}

TEST_F(KindScreenOnStandIn, PhotoTicksStopAtTheLastPhoto) {
  SetPhotos(KindCameraRoll, 12);
  SetPhotos(KindPhotoStream, 3);
  ChooseAndWait(device());
  SelectKind(KindCameraRoll);
  ASSERT_TRUE(WaitIdle());
  BvGrid& grid = *screen().camera_roll_grid();
  // Row 2, column 3 would be index 13, and the last photo is 11. The next click, at row 1, column
  // 2, is index 7 and is the only tick to remain.
  ClickCell(grid, 2, 3);  // past the last photo
  ClickCell(grid, 1, 2);
  EXPECT_EQ(TickedPhotos(grid, 11), std::vector<int>{7});
  CheckAll(true);
  std::vector<int> all(12);
  for (int i = 0; i < 12; ++i) all[i] = i;
  EXPECT_EQ(TickedPhotos(grid, 11), all);
  EXPECT_EQ(PhotoCellAt(grid, 2, 3), nullptr);
  // A ticked photo is framed in blue.
  const wxImage framed =
      RenderedCell(*PhotoCellAt(grid, 0, 0), grid, 0, 0, wxRect(0, 0, 112, 140), false, wxSize(112, 140));
  EXPECT_EQ(HexAt(framed, 1, 70), "#0000FF");

  SelectKind(KindPhotoStream);
  ASSERT_TRUE(WaitIdle());
  // Changing the kind clears the box, and the ticks of the kind left are gone when it is shown
  // again.
  EXPECT_FALSE(screen().check_all()->GetValue());
  SelectKind(KindCameraRoll);
  EXPECT_TRUE(TickedPhotos(grid, 11).empty());
}

TEST_F(KindScreenOnStandIn, CheckAllIsClearedWhenUntickedPhotosArrive) {
  ImageGate gate;
  // Holding at photo 25 lets the first batch, 0 to 19, through and stops the task inside the
  // second.
  ShowCameraRollHeldAt(32, 25);
  ASSERT_TRUE(gate.WaitEntered());
  BvGrid& grid = *screen().camera_roll_grid();
  // The gate is entered on the task's side, while the first batch may still wait in the event
  // queue. Its 20 photos make 4 rows.
  ASSERT_TRUE(wxtest::PumpUntil([&grid] { return grid.GetNumberRows() == 4; }));
  CheckAll(true);
  std::vector<int> first(20);
  for (int i = 0; i < 20; ++i) first[i] = i;
  EXPECT_EQ(TickedPhotos(grid, 31), first);
  gate.Open();
  ASSERT_TRUE(WaitIdle());
  // All 32 photos need seven rows. The 12 that came after Check All are unticked, so the box may
  // no longer claim that all are ticked.
  EXPECT_EQ(grid.GetNumberRows(), 7);
  EXPECT_FALSE(screen().check_all()->GetValue()) << "the box says the new photos are ticked";
  EXPECT_EQ(TickedPhotos(grid, 31), first);
  // What the box shows is what Recover takes.
  kit::TempDir out("recovered photos");
  Recover(wxString::FromUTF8(out.path()));
  ASSERT_TRUE(WaitIdle());
  // One file for each of the 20 photos ticked, none for those that arrived later.
  EXPECT_EQ(ListFolder(out.path()).size(), 20u);
  CheckAll(true);
  EXPECT_EQ(TickedPhotos(grid, 31).size(), 32u);
}

TEST_F(KindScreenOnStandIn, ClosingDuringTheScanWaitsForItsLastList) {
  service_.HoldAt(KindSafari);
  Choose(device());
  ASSERT_TRUE(wxtest::PumpUntil([this] { return service_.Holding(); }));
  RequestClose();
  EXPECT_FALSE(frame()->IsShown());
  // Gives the frame a chance to go; it must outlive the task that the service still holds.
  wxtest::Pump();
  EXPECT_FALSE(FrameGone());
  service_.Release();
  ASSERT_TRUE(WaitGone());
  // The kinds after the stop were not read.
  EXPECT_EQ(service_.Queried(), (std::vector<KindCode>{KindCallHistory, KindNote, KindSafari}));
}

TEST_F(KindScreenOnStandIn, ClosingDuringAThumbnailRunStopsIt) {
  ImageGate gate;
  ShowCameraRollHeldAt(60, 25);
  ASSERT_TRUE(gate.WaitEntered());
  RequestClose();
  wxtest::Pump();
  // The task is still inside the held photo, so the frame has to wait for it although the stop has
  // been requested.
  EXPECT_FALSE(FrameGone());
  gate.Open();
  ASSERT_TRUE(WaitGone());
}

TEST_F(KindScreenOnStandIn, ClosingDuringAnExportLetsItEndAndTellsItsFailuresOnStandardError) {
  ChooseAndWait(device());
  CheckAll(true);
  kit::TempDir dir("below a file");
  // A folder cannot be made below a plain file, so each of the three ticked calls fails to be
  // written.
  kit::WriteFile(dir.path() + "/calls.txt", "a file, not a folder");
  Recover(wxString::FromUTF8(dir.path() + "/calls.txt/out"));
  // Capturing starts before the close, so the text told while the frame goes is caught.
  testing::internal::CaptureStderr();
  RequestClose();
  ASSERT_TRUE(WaitGone());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "3 of the chosen items could not be recovered.\n");
}

TEST_F(KindScreenOnStandIn, ClosingInTheFolderDialogStartsNoExport) {
  ChooseAndWait(device());
  ClickCell(*screen().list_grid(), 0, 0);
  kit::TempDir out("never written");
  // The window is asked to close while the dialog is open, yet the dialog still answers with a
  // usable folder. An empty folder afterwards is thus due to the close, not to a cancelled dialog.
  FolderDialog::SetChooser([this, &out](wxWindow*, const wxString&) {
    RequestClose();
    return std::optional<wxString>(wxString::FromUTF8(out.path()));
  });
  Press(RwRecoveryKindWindow::ID_KIND_RECOVER);
  // Press returns after the chooser has answered, so a job launched by it would be counted here
  // already.
  EXPECT_EQ(screen().pending_jobs(), 0);
  EXPECT_TRUE(screen().back_button()->IsEnabled());
  ASSERT_TRUE(WaitGone());
  EXPECT_TRUE(ListFolder(out.path()).empty());
}

}  // namespace
}  // namespace app
