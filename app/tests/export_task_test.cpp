// The export as the data-kind screen runs it: a counted task on its own
// thread whose last act is the done event with the number of chosen items
// that could not be exported; and exports into one folder, one after another
// or at once, that keep each other's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "domain/domain_export.h"
#include "export_test_kit.h"
#include "kit/backup_kit.h"
#include "kv_ib.h"
#include "util/task_counter.h"
#include "util/task_events.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

class ExportTaskTest : public testing::Test {
 protected:
  ExportTaskTest() {
    kit::WriteFile(dir_.path() + "/photo.jpg", "jpeg");
    kit::WriteFile(dir_.path() + "/plain file", "");
    for (const char* path : {"photo.jpg", "missing.jpg", ""}) {
      auto photo = std::make_unique<Photo>();
      photo->file_name = "IMG.JPG";
      if (*path != '\0') photo->path = wxString::FromUTF8(dir_.path() + "/" + path);
      photos_.Add(std::move(photo));
    }
    for (int i = 0; i < 3; ++i) notes_.Add(std::make_unique<Note>());
  }

  int Run(int kind, const KindList& list, std::vector<int> positions, const std::string& folder) {
    return runner_.Run(kind, list, std::move(positions), folder);
  }

  std::string Folder(const char* name) const {
    const std::string folder = dir_.path() + "/" + name;
    kit::WriteFile(folder + "/.keep", "");
    return folder;
  }

  kit::TempDir dir_{"export task"};
  KindList photos_{KindCameraRoll};
  KindList notes_{KindNote};
  ExportRunner runner_;
};

TEST_F(ExportTaskTest, CountsWhatCouldNotBeExported) {
  EXPECT_EQ(Run(KindNote, notes_, {2, 0}, Folder("notes")), 0);
  EXPECT_EQ(ListFolder(dir_.path() + "/notes"), (std::vector<std::string>{".keep", "Notes.html"}));

  // A missing file and an empty path (no file in the backup) each count.
  EXPECT_EQ(Run(KindCameraRoll, photos_, {0, 1, 2}, Folder("photos")), 2);
  EXPECT_EQ(ListFolder(dir_.path() + "/photos"), (std::vector<std::string>{".keep", "IMG.JPG"}));

  // Below a regular file nothing can be created: every chosen item counts.
  EXPECT_EQ(Run(KindNote, notes_, {0, 1, 2}, dir_.path() + "/plain file"), 3);
  EXPECT_EQ(Run(KindPhotoStream, photos_, {0, 0}, dir_.path() + "/plain file"), 2);
}

TEST_F(ExportTaskTest, APlaceOutsideItsListOrAListOfAnotherKindFails) {
  // The page keeps the items that are there; each missing one counts.
  EXPECT_EQ(Run(KindNote, notes_, {1, 3, -1, 0}, Folder("outside")), 2);
  EXPECT_EQ(ParseRows(PageData(kit::ReadFile(dir_.path() + "/outside/Notes.html"))).size(), 3u);
  EXPECT_EQ(Run(KindCameraRoll, photos_, {7, 0}, Folder("outside photos")), 1);
  EXPECT_EQ(ListFolder(dir_.path() + "/outside photos"), (std::vector<std::string>{".keep", "IMG.JPG"}));

  // Records asked for as another kind's class are never read.
  EXPECT_EQ(Run(KindNote, photos_, {0, 1}, Folder("wrong notes")), 2);
  EXPECT_EQ(Run(KindCameraRoll, notes_, {0}, Folder("wrong photos")), 1);
  EXPECT_EQ(ListFolder(dir_.path() + "/wrong photos"), (std::vector<std::string>{".keep"}));
}

TEST_F(ExportTaskTest, ALaterExportKeepsWhatAnEarlierOneWrote) {
  const std::string folder = Folder("twice");
  EXPECT_EQ(Run(KindNote, notes_, {0, 1}, folder), 0);
  EXPECT_EQ(Run(KindNote, notes_, {2}, folder), 0);
  EXPECT_EQ(Run(KindCameraRoll, photos_, {0}, folder), 0);
  EXPECT_EQ(Run(KindPhotoStream, photos_, {0}, folder), 0);
  EXPECT_EQ(ListFolder(folder),
            (std::vector<std::string>{".keep", "IMG (2).JPG", "IMG.JPG", "Notes (2).html", "Notes.html"}));
  EXPECT_EQ(ParseRows(PageData(kit::ReadFile(folder + "/Notes.html"))).size(), 3u);
  EXPECT_EQ(ParseRows(PageData(kit::ReadFile(folder + "/Notes (2).html"))).size(), 2u);
}

// Exports into one folder at the same time never take one name: each page
// and each copy stands whole under a name of its own.
TEST_F(ExportTaskTest, ExportsAtOnceTakeNamesOfTheirOwn) {
  const std::string folder = Folder("at once");
  const int threads = 4;
  const int rounds = 25;
  std::atomic<bool> go{false};
  std::atomic<int> failures{0};
  std::vector<std::thread> exporters;
  for (int t = 0; t < threads; ++t) {
    exporters.emplace_back([&] {
      while (!go) std::this_thread::yield();
      for (int round = 0; round < rounds; ++round) {
        failures += DomainExport::ExportNotes(MakeTask(KindNote, notes_, {0}, folder));
        failures += DomainExport::ExportPhotos(MakeTask(KindCameraRoll, photos_, {0}, folder));
      }
    });
  }
  go = true;
  for (std::thread& exporter : exporters) exporter.join();
  EXPECT_EQ(failures, 0);

  std::vector<std::string> expected = {".keep", "IMG.JPG", "Notes.html"};
  for (int number = 2; number <= threads * rounds; ++number) {
    expected.push_back("IMG (" + std::to_string(number) + ").JPG");
    expected.push_back("Notes (" + std::to_string(number) + ").html");
  }
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(ListFolder(folder), expected);
  for (const std::string& name : expected) {
    const std::string bytes = kit::ReadFile(folder + "/" + name);
    if (name.front() == 'I') {
      EXPECT_EQ(bytes, "jpeg") << name;
    } else if (name.front() == 'N') {
      EXPECT_EQ(ParseRows(PageData(bytes)).size(), 2u) << name;
    }
  }
}

TEST_F(ExportTaskTest, NothingChosenOrNoKindWritesNothingAndStillReports) {
  const std::string folder = Folder("empty");
  const std::string before = kit::TreeDigest(dir_.path());
  EXPECT_EQ(Run(KindNote, notes_, {}, folder), 0);
  EXPECT_EQ(Run(KindCameraRoll, photos_, {}, folder), 0);
  EXPECT_EQ(Run(10, notes_, {0}, folder), 0);
  EXPECT_EQ(kit::TreeDigest(dir_.path()), before);
}

}  // namespace
}  // namespace app
