// What the program core does when memory runs out in the middle of its work:
// each task still posts every report it owes a receiver that counts on it
// (the scan its ten kinds, the thumbnails and the export their done
// events), an export counts every item of the page it could not write, and
// the layout parser stops without an exception crossing Expat. A program of
// its own, since failing allocations replaces operator new.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apptest/allocation_failure.h"
#include "apptest/image_gate.h"
#include "apptest/scan_receiver.h"
#include "apptest/stand_in_service.h"
#include "domain/domain_ib.h"
#include "domain/face_lookup.h"
#include "domain/face_map.h"
#include "export_test_kit.h"
#include "kit/backup_kit.h"
#include "kv_ib.h"
#include "util/image_util.h"
#include "util/task_counter.h"
#include "util/task_events.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

// Far above anything else the code under test allocates at once, far below
// what the inputs below need.
constexpr size_t kFailFrom = size_t(1) << 20;
// Above wxWidgets' own bookkeeping of a queued event (a list node of 48
// bytes), which no task can make ahead; below an event (192 bytes) and the
// records of every kind.
constexpr size_t kNoEvents = 64;

TEST(OutOfMemory, AnExportWhosePageCannotBeMadeReportsEveryChosenItem) {
  kit::TempDir dir("out of memory export");
  const std::string folder = dir.path() + "/out";
  kit::WriteFile(folder + "/.keep", "");
  KindList notes(KindNote);
  for (int i = 0; i < 3; ++i) notes.Add(std::make_unique<Note>());
  RecordAt<Note>(notes, 1)->body = wxString('x', 4 * kFailFrom);
  ExportRunner runner;
  int failures = -1;
  {
    AllocationFailure noMemory(kFailFrom);
    failures = runner.Run(KindNote, notes, {0, 1, 2}, folder);
    EXPECT_GT(noMemory.Failed(), 0);
  }
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(ListFolder(folder), (std::vector<std::string>{".keep"}));
  // With the memory there, the same export writes its page.
  EXPECT_EQ(runner.Run(KindNote, notes, {0, 1, 2}, folder), 0);
  EXPECT_EQ(ListFolder(folder), (std::vector<std::string>{".keep", "Notes.html"}));
}

TEST(OutOfMemory, AScanStillPostsEveryKindItsListOrAnEmptyOne) {
  StandInService service;
  Device device;
  device.entry = service.entry();
  for (KindCode code = 0; code < Device::kKindCount; ++code) {
    service.SetResult(code, [] { return Array({Dict({{"title", Str("item")}})}); });
  }
  service.HoldAt(KindSafari);  // after call history and notes
  TaskCounter tasks;
  ScanReceiver receiver(device, &tasks);
  ASSERT_TRUE(StartScan(tasks, device, receiver));
  ASSERT_TRUE(wxtest::PumpUntil([&service] { return service.Holding(); }));
  {
    AllocationFailure noMemory(kNoEvents);
    service.Release();
    EXPECT_TRUE(wxtest::PumpUntil([&receiver] { return receiver.Complete(); }));
    EXPECT_GT(noMemory.Failed(), 0);
  }
  EXPECT_EQ(receiver.ids(), std::vector<int>(DomainIB::kScanOrder.begin(), DomainIB::kScanOrder.end()));
  EXPECT_EQ(tasks.Pending(), 0);
  for (KindCode code = 0; code < Device::kKindCount; ++code) {
    ASSERT_NE(device.kind_lists[code], nullptr) << "kind " << code;
    const bool readBefore = code == KindCallHistory || code == KindNote;
    EXPECT_EQ(device.kind_lists[code]->size(), readBefore ? 1u : 0u) << "kind " << code;
  }
}

// The receiving end of a thumbnail run: its batches, and its done event,
// which ends its task.
class ThumbnailReceiver : public wxEvtHandler {
 public:
  explicit ThumbnailReceiver(TaskCounter& tasks) : tasks_(tasks) {
    Bind(wxEVT_THREAD, [this](wxThreadEvent& event) {
      if (event.GetId() == ID_THUMB_DONE) {
        done = true;
        tasks_.End();
        return;
      }
      delete BatchRecordOf(event);
      batches.push_back(event.GetString());
    });
  }

  std::vector<wxString> batches;
  bool done = false;

 private:
  TaskCounter& tasks_;
};

TEST(OutOfMemory, AThumbnailRunStillEndsWithItsDoneEvent) {
  ImageUtil::RegisterHandlers();
  kit::TempDir dir("out of memory thumbnails");
  kit::WriteFile(dir.path() + "/held.gate", ImageGate::kContents);
  ImageGate gate;
  KindList photos(KindCameraRoll);
  for (int i = 0; i < 60; ++i) {
    auto photo = std::make_unique<Photo>();
    photo->path = wxString::FromUTF8(dir.path() + (i == 25 ? "/held.gate" : "/missing.png"));
    photos.Add(std::move(photo));
  }
  TaskCounter tasks;
  ThumbnailReceiver receiver(tasks);
  auto* record = new TaskRecord();
  record->handler = &receiver;
  record->photos = &photos;
  record->stop = &tasks.StopFlag();
  ASSERT_TRUE(tasks.Start(record, &DomainIB::RunThumbnails));
  ASSERT_TRUE(gate.WaitEntered());
  {
    AllocationFailure noMemory(kNoEvents);
    gate.Open();
    EXPECT_TRUE(wxtest::PumpUntil([&receiver] { return receiver.done; }));
    EXPECT_GT(noMemory.Failed(), 0);
  }
  // The later batches could not be made; their photos went on to the next.
  EXPECT_EQ(receiver.batches, std::vector<wxString>{"0:19"});
  EXPECT_EQ(tasks.Pending(), 0);
}

TEST(OutOfMemory, AnExportThatCannotSetOutStillReportsEveryChosenItem) {
  kit::TempDir dir("out of memory copies");
  // The folder's name alone takes more than may be allocated.
  const std::string folder = dir.path() + "/" + std::string(150, 'a') + "/" + std::string(150, 'b');
  kit::WriteFile(folder + "/.keep", "");
  kit::WriteFile(dir.path() + "/IMG_0001.JPG", "a picture");
  KindList photos(KindCameraRoll);
  for (int i = 0; i < 2; ++i) {
    auto photo = std::make_unique<Photo>();
    photo->file_name = "IMG_0001.JPG";
    photo->path = wxString::FromUTF8(dir.path() + "/IMG_0001.JPG");
    photos.Add(std::move(photo));
  }
  ExportRunner runner;
  int failures = -1;
  {
    AllocationFailure noMemory(256);
    failures = runner.Run(KindCameraRoll, photos, {0, 1}, folder);
    EXPECT_GT(noMemory.Failed(), 0);
  }
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(ListFolder(folder), (std::vector<std::string>{".keep"}));
}

TEST(OutOfMemory, TheLayoutParserStopsAndKeepsWhatItRead) {
  kit::TempDir dir("out of memory face");
  const std::string path = dir.path() + "/face.xml";
  // The long name's path is the one allocation that fails.
  kit::WriteFile(path, "<face><a x=\"1\"/>\n<" + std::string(kFailFrom / 2, 'n') + " x=\"2\"/><b x=\"3\"/></face>");
  FaceMapClear();
  testing::internal::CaptureStderr();
  {
    AllocationFailure noMemory(kFailFrom, AllocationFailure::Threads::kAll);
    EXPECT_EQ(ParseFaceXml(wxString::FromUTF8(path)), 0);
    EXPECT_GT(noMemory.Failed(), 0);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "parsing aborted at line 2 ->" + path + "\n");
  EXPECT_EQ(FaceLookup::Rect("/face/a"), wxRect(1, 0, 0, 0));
  EXPECT_EQ(FaceLookup::Find("/face/b"), nullptr);
  FaceMapClear();
}

}  // namespace
}  // namespace app
