// The Notes cases, in the program of the data-kind screen's cases, on
// backups of unusual records that the test kit writes and the reader lists,
// handed to the screen: Notes holding a note of 100,000 lines and one of a
// 4 MB line among one-line notes, shown beside Notes of as many one-line
// notes; and a click on each long note's row beside a click among one-line
// notes.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "apptest/program_moves.h"
#include "domain/domain_ib.h"
#include "domain/kind_obj.h"
#include "kind_screen_bench.h"
#include "kind_screen_program.h"
#include "kit/backup_kit.h"
#include "kit/note_db.h"
#include "kv_ib.h"
#include "window/bv_grid.h"
#include "window/content/rw_recovery_kind_window.h"
#include "window/main_frame_idevice_backup.h"

namespace bench::screen {
namespace {

using app::RwRecoveryKindWindow;

constexpr int kNotes = 200;
// The long notes' rows, on the grid's first page.
constexpr int kManyLinesRow = 1;
constexpr int kLongLineRow = 2;
constexpr int kContentsColumn = 2;

std::vector<kit::NoteRow> OneLineNotes() {
  std::vector<kit::NoteRow> notes;
  for (int i = 0; i < kNotes; ++i) {
    kit::NoteRow note;
    note.creationDate = 400000000.0 + i * 3600;
    note.modificationDate = note.creationDate;
    note.title = "Note " + std::to_string(i);
    note.body = "Call the plumber about the kitchen tap, note " + std::to_string(i);
    notes.push_back(note);
  }
  return notes;
}

void AddNotes(kit::Backup& backup, const std::vector<kit::NoteRow>& notes) {
  backup.AddDatabase(kit::kNotesDomain, kit::kNotesPath, kit::NotesDatabaseSql(notes));
}

void WriteOneLineNotes(kit::Backup& backup) { AddNotes(backup, OneLineNotes()); }

void WriteLongNotes(kit::Backup& backup) {
  std::vector<kit::NoteRow> notes = OneLineNotes();
  std::string lines;
  for (int i = 0; i < 100000; ++i) lines += "Line " + std::to_string(i) + "\n";
  notes[kManyLinesRow].title = "100,000 lines";
  notes[kManyLinesRow].body = lines;
  std::string line;
  while (line.size() < (4u << 20)) line += "word ";
  notes[kLongLineRow].title = "One 4 MB line";
  notes[kLongLineRow].body = line;
  AddNotes(backup, notes);
}

// One backup of the scene: its device name, and what it holds besides its
// Info.plist (the kinds it lacks are empty). Cases of other unusual records
// add a backup of their own here.
struct RecordsBackup {
  const char* name;
  void (*write)(kit::Backup& backup);
};

const char kOneLineNotes[] = "One-line Notes";
const char kLongNotes[] = "Long Notes";

const RecordsBackup kBackups[] = {
    {kOneLineNotes, WriteOneLineNotes},
    {kLongNotes, WriteLongNotes},
};

// The backups of unusual records, written at first use into a data folder
// of their own and listed by the reader's service while XDG_DATA_HOME names
// it (the large backup's cases point it elsewhere); the program's screen
// scans each when it is first handed over.
class RecordsBackups {
 public:
  static RecordsBackups& Get() {
    if (backups_ == nullptr) backups_ = new RecordsBackups();
    return *backups_;
  }
  // Once the screen shows none of them, with the service bound.
  static void Release() {
    delete backups_;
    backups_ = nullptr;
  }

  // The Device of the backup of device `name`; NULL when none is listed.
  app::Device* Named(const char* name) const {
    for (const std::unique_ptr<app::Device>& device : devices_) {
      if (device->name == name) return device.get();
    }
    return nullptr;
  }

 private:
  RecordsBackups() : home_("kind screen records") {
    const std::string dataHome = kit::DataHomeOf(home_.path());
    int folder = 0;
    for (const RecordsBackup& records : kBackups) {
      kit::Backup backup(kit::BackupRootOf(dataHome) + "records-" + std::to_string(folder++));
      kit::InfoPlist info;
      info.deviceName = records.name;
      info.serialNumber = "F17KQ2ABDTC" + std::to_string(folder);
      info.lastBackupUnix = 1400000000;
      backup.WriteInfo(info);
      records.write(backup);
      backup.WriteManifest();
    }
    kit::ScopedEnv listed("XDG_DATA_HOME", dataHome.c_str());
    devices_ = app::DomainIB::ListBackups();
  }
  ~RecordsBackups() { app::DomainIB::ReleaseBackups(devices_); }

  static RecordsBackups* backups_;
  kit::TempDir home_;
  app::DeviceList devices_;
};

RecordsBackups* RecordsBackups::backups_ = nullptr;

// The program's screen showing the backups of unusual records, and the
// large backup again when the case is done, as the other cases find it.
class RecordsScreen {
 public:
  explicit RecordsScreen(KindScene& scene) : scene_(scene) {}
  ~RecordsScreen() {
    if (shown_ != nullptr) ShowAgain(scene_.frame(), scene_.device());
  }

  RwRecoveryKindWindow& screen() { return scene_.screen(); }

  // The screen showing the backup of device `name`; false when there is none.
  bool Show(const char* name) {
    app::Device* device = RecordsBackups::Get().Named(name);
    if (device == nullptr) return false;
    if (device != shown_) ShowFresh(scene_.frame(), *device);
    shown_ = device;
    return true;
  }

 private:
  KindScene& scene_;
  const app::Device* shown_ = nullptr;
};

// The program's screen, and the records' backups on it; false, with the
// case skipped, when either is missing.
bool ShowOrSkip(benchmark::State& state, RecordsScreen* records, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (records->Show(name)) continue;
    state.SkipWithError("the reader does not list the backups of unusual records");
    return false;
  }
  return true;
}

// Notes selected, after another kind, until the screen has painted.
double ShowNotesMs(RwRecoveryKindWindow& screen) {
  app::SelectKind(screen, KindCallHistory);
  PaintNow(screen);
  return ShowMs(screen, KindNote);
}

// Notes of the long notes' backup shown, beside Notes of one-line notes, in
// each iteration; the long notes first, so that a fresh process's first
// iteration is their cold showing.
void NotesShowCase(benchmark::State& state) {
  KindScene* scene = KindScene::Get();
  if (scene == nullptr) {
    state.SkipWithError("the large backup is missing");
    return;
  }
  RecordsScreen records(*scene);
  if (!ShowOrSkip(state, &records, {kLongNotes, kOneLineNotes})) return;
  double long_ms = 0;
  double one_line_ms = 0;
  double first_ms = -1;
  for (auto _ : state) {
    records.Show(kLongNotes);
    const double ms = ShowNotesMs(records.screen());
    if (first_ms < 0) first_ms = ms;
    long_ms += ms;
    state.SetIterationTime(ms / 1e3);
    records.Show(kOneLineNotes);
    one_line_ms += ShowNotesMs(records.screen());
  }
  state.counters["rows"] = records.screen().list_grid()->GetNumberRows();
  state.counters["one_line_ms"] = benchmark::Counter(one_line_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = long_ms / one_line_ms;
  state.counters["first_ms"] = first_ms;
}

// A click on the Contents cell of `row` until the grid has painted.
double ClickMs(app::BvGrid& grid, int row) {
  const Clock::time_point start = Clock::now();
  app::ClickCell(grid, row, kContentsColumn);
  grid.GetGridWindow()->Update();
  Pump();
  return MillisecondsSince(start);
}

// A click on the long note's row `row`, from a one-line note's two rows
// below, beside the same click two rows further down, among one-line notes,
// in each iteration: wxGrid repaints the rows from the one left to the one
// selected. Every row clicked is wholly in view, so no click scrolls.
void NotesClickCase(benchmark::State& state, int row) {
  KindScene* scene = KindScene::Get();
  if (scene == nullptr) {
    state.SkipWithError("the large backup is missing");
    return;
  }
  RecordsScreen records(*scene);
  if (!ShowOrSkip(state, &records, {kLongNotes})) return;
  constexpr int kApart = 2;
  const int from = row + kApart;
  const int one_line = from + kApart;
  app::SelectKind(records.screen(), KindNote);
  PaintNow(records.screen());
  app::BvGrid& grid = *records.screen().list_grid();
  if (!grid.IsVisible(one_line + kApart, kContentsColumn, true)) {
    state.SkipWithError("the rows clicked do not fit the grid");
    return;
  }
  double long_ms = 0;
  double one_line_ms = 0;
  double first_ms = -1;
  for (auto _ : state) {
    ClickMs(grid, from);
    const double ms = ClickMs(grid, row);
    if (first_ms < 0) first_ms = ms;
    long_ms += ms;
    state.SetIterationTime(ms / 1e3);
    ClickMs(grid, one_line + kApart);
    one_line_ms += ClickMs(grid, one_line);
  }
  state.counters["one_line_ms"] = benchmark::Counter(one_line_ms, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = long_ms / one_line_ms;
  state.counters["first_ms"] = first_ms;
}

}  // namespace

void RegisterRecordCases() {
  benchmark::RegisterBenchmark("KindScreen/Notes/LongNotes/Show", NotesShowCase)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10)
      ->UseManualTime();
  benchmark::RegisterBenchmark("KindScreen/Notes/LongNotes/Click/100000Lines", NotesClickCase, kManyLinesRow)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(40)
      ->UseManualTime();
  benchmark::RegisterBenchmark("KindScreen/Notes/LongNotes/Click/4MBLine", NotesClickCase, kLongLineRow)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(40)
      ->UseManualTime();
}

void ReleaseRecordCases() { RecordsBackups::Release(); }

}  // namespace bench::screen
