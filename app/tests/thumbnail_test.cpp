// Photo thumbnails: the size rule, the task's batches on real and broken
// picture files, bitmaps made only on the GUI thread, and a stopped run.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "domain/domain_ib.h"
#include "kit/backup_kit.h"
#include "apptest/picture_kit.h"
#include "util/image_util.h"
#include "util/task_counter.h"
#include "util/task_events.h"
#include "wxtest/wx_test.h"

namespace app {
namespace {

TEST(FitThumbnailSize, FitsTheBoxKeepingTheShape) {
  struct Case {
    int width;
    int height;
    wxSize thumbnail;
  };
  const Case cases[] = {
      {3264, 2448, {100, 75}}, {2448, 3264, {75, 100}}, {640, 480, {100, 75}}, {150, 150, {100, 100}},
      {50, 30, {50, 30}},      {100, 100, {100, 100}},  {1000, 5, {100, 1}},   {5, 1000, {1, 100}},
      {0, 480, {1, 1}},        {640, 0, {1, 1}},        {-3, 10, {1, 1}},      {10, -3, {1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DomainIB::FitThumbnailSize(c.width, c.height), c.thumbnail) << c.width << "x" << c.height;
  }
}

// The receiving end of a thumbnail run, as the data-kind screen is.
class ThumbReceiver : public wxEvtHandler {
 public:
  ThumbReceiver(TaskCounter& tasks, const wxBitmap& fallback, wxWindow* view)
      : tasks_(tasks), fallback_(fallback), view_(view) {
    Bind(wxEVT_THREAD, &ThumbReceiver::OnEvent, this);
  }

  const std::vector<wxString>& batches() const { return batches_; }
  bool done() const { return done_; }

 private:
  void OnEvent(wxThreadEvent& event) {
    EXPECT_FALSE(done_) << "an event after the done event";
    if (event.GetId() == ID_THUMB_DONE) {
      done_ = true;
      tasks_.End();
      return;
    }
    ASSERT_EQ(event.GetId(), ID_THUMB_BATCH);
    std::unique_ptr<TaskRecord> record(BatchRecordOf(event));
    batches_.push_back(event.GetString());
    EXPECT_EQ(record->device, nullptr);
    EXPECT_EQ(record->handler, nullptr);
    EXPECT_EQ(record->view, view_);
    int first = 0;
    int last = 0;
    ASSERT_EQ(std::sscanf(event.GetString().utf8_str(), "%d:%d", &first, &last), 2);
    for (int i = first; i <= last; ++i) {
      EXPECT_EQ(RecordAt<Photo>(*record->photos, i)->thumbnail, nullptr) << "a bitmap made off the GUI thread: " << i;
    }
    DomainIB::MakeBatchBitmaps(*record->photos, first, last, fallback_);
  }

  TaskCounter& tasks_;
  const wxBitmap& fallback_;
  wxWindow* view_;
  std::vector<wxString> batches_;
  bool done_ = false;
};

// Holds the task inside a photo whose file begins with "GATE" until the test
// opens it, so that a stop request lands at a known photo.
class Gate {
 public:
  void Enter() {
    std::unique_lock<std::mutex> lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  bool WaitEntered() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [this] { return entered_; });
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool open_ = false;
};

// An image handler, asked first, that decodes nothing and waits at the gate.
class GateHandler : public wxImageHandler {
 public:
  explicit GateHandler(Gate& gate) : gate_(gate) {
    SetName("gate");
    SetType(wxBITMAP_TYPE_MACCURSOR);
  }
  bool LoadFile(wxImage*, wxInputStream&, bool, int) override { return false; }

 protected:
  bool DoCanRead(wxInputStream& stream) override {
    char magic[4] = {};
    if (stream.Read(magic, sizeof magic).LastRead() == sizeof magic && std::memcmp(magic, "GATE", 4) == 0) {
      gate_.Enter();
    }
    return false;
  }

 private:
  Gate& gate_;
};

// A photo file and the size of its thumbnail; 0 by 0 for the fallback picture.
struct Picture {
  const char* name;
  wxSize thumbnail;
};

const Picture kPictures[] = {
    {"big.jpg", {100, 75}}, {"square.png", {100, 100}}, {"broken.png", {}},
    {"strip.png", {100, 1}}, {"notes.txt", {}},          {"missing.png", {}},
    {"pipe.jpg", {}},    // a FIFO, which would block the task on open
    {"linked.png", {}},  // a link, which a backup never holds, to a picture
    // 8 KB that decode to 200 MB; 1 KB that would ask for 4.8 GB.
    {"over budget.png", {}}, {"huge.png", {}},
};
const Picture kGatePicture = {"held.gate", {}};

// A photo list and the thumbnail size each photo should get.
struct PhotoSet {
  KindList photos{KindCameraRoll};
  std::vector<wxSize> thumbnails;
};

class Thumbnails : public testing::Test {
 protected:
  Thumbnails() {
    ImageUtil::RegisterHandlers();
    const std::string square = EncodeImage(SolidImage(150, 150, wxColour(30, 160, 90)), wxBITMAP_TYPE_PNG);
    kit::WriteFile(Path("big.jpg"), EncodeImage(SolidImage(3264, 2448, wxColour(200, 120, 40)), wxBITMAP_TYPE_JPEG));
    kit::WriteFile(Path("square.png"), square);
    kit::WriteFile(Path("broken.png"), square.substr(0, square.size() / 2));
    // Far longer than the decoding limit and only 4 high.
    kit::WriteFile(Path("strip.png"), EncodeImage(SolidImage(4000, 4, wxColour(0, 0, 255)), wxBITMAP_TYPE_PNG));
    kit::WriteFile(Path("notes.txt"), "Call the plumber on Monday.\n");
    kit::WriteFile(Path("held.gate"), "GATE");
    kit::WriteFile(Path("over budget.png"), BlankPng(8200, 8200));
    kit::WriteFile(Path("huge.png"), BlankPng(40000, 40000, 100));
    kit::WriteFile(Path("thrown.bad"), "THROW");
    EXPECT_EQ(::mkfifo(Path("pipe.jpg").c_str(), 0600), 0);
    EXPECT_EQ(::symlink(Path("square.png").c_str(), Path("linked.png").c_str()), 0);
  }
  ~Thumbnails() override { view_->Destroy(); }

  std::string Path(const char* name) const { return dir_.path() + "/" + name; }

  // `count` photos over kPictures in turn; photo `gate` holds the gate file.
  PhotoSet MakePhotos(size_t count, size_t gate = SIZE_MAX) const {
    PhotoSet set;
    for (size_t i = 0; i < count; ++i) {
      const Picture& picture = i == gate ? kGatePicture : kPictures[i % std::size(kPictures)];
      auto photo = std::make_unique<Photo>();
      photo->file_name = picture.name;
      photo->path = wxString::FromUTF8(Path(picture.name));
      set.photos.Add(std::move(photo));
      set.thumbnails.push_back(picture.thumbnail);
    }
    return set;
  }

  // Starts the thumbnails of `photos` as the data-kind screen does.
  bool Start(KindList& photos, ThumbReceiver& receiver) {
    auto* record = new TaskRecord();
    record->handler = &receiver;
    record->view = view_;
    record->photos = &photos;
    record->stop = &tasks_.StopFlag();
    return tasks_.Start(record, &DomainIB::RunThumbnails);
  }

  void Run(KindList& photos, ThumbReceiver& receiver) {
    ASSERT_TRUE(Start(photos, receiver));
    ASSERT_TRUE(wxtest::PumpUntil([&receiver] { return receiver.done(); }));
    EXPECT_EQ(tasks_.Pending(), 0);
    tasks_.Join();
  }

  // The first `made` photos have their thumbnails, the rest none; no image is left.
  void ExpectThumbnails(const PhotoSet& set, size_t made) const {
    for (size_t i = 0; i < set.photos.size(); ++i) {
      const Photo& photo = *RecordAt<Photo>(set.photos, i);
      EXPECT_FALSE(photo.image.IsOk()) << i;
      if (i >= made) {
        EXPECT_EQ(photo.thumbnail, nullptr) << i;
        continue;
      }
      ASSERT_NE(photo.thumbnail, nullptr) << i;
      if (set.thumbnails[i] == wxSize()) {
        EXPECT_TRUE(photo.thumbnail->IsSameAs(fallback_)) << i << " " << photo.file_name;
      } else {
        EXPECT_EQ(ImageUtil::SizeOf(*photo.thumbnail), set.thumbnails[i]) << i << " " << photo.file_name;
      }
    }
  }

  kit::TempDir dir_{"thumbnails"};
  wxFrame* view_ = new wxFrame(nullptr, wxID_ANY, "photos");  // passed through, never shown
  const wxBitmap fallback_{SolidImage(7, 7, wxColour(255, 0, 255))};
  TaskCounter tasks_;
};

TEST_F(Thumbnails, ComeInBatchesOfTwentyThenDone) {
  struct Case {
    size_t count;
    std::vector<wxString> batches;
  };
  const Case cases[] = {
      {45, {"0:19", "20:39", "40:44"}},
      {20, {"0:19"}},
      {7, {"0:6"}},
      {0, {}},
  };
  for (const Case& c : cases) {
    PhotoSet set = MakePhotos(c.count);
    ThumbReceiver receiver(tasks_, fallback_, view_);
    Run(set.photos, receiver);
    EXPECT_EQ(receiver.batches(), c.batches) << c.count << " photos";
    ExpectThumbnails(set, c.count);
  }
}

TEST_F(Thumbnails, AStopPostsThePhotosDoneThenDone) {
  Gate gate;
  wxImage::InsertHandler(new GateHandler(gate));
  struct Registration {
    ~Registration() { wxImage::RemoveHandler("gate"); }
  } registration;
  PhotoSet set = MakePhotos(60, 25);
  ThumbReceiver receiver(tasks_, fallback_, view_);
  // Whatever fails, the task gets past the gate and ends before the handler goes.
  struct Finally {
    Gate& gate;
    TaskCounter& tasks;
    ~Finally() {
      gate.Open();
      tasks.Join();
    }
  } finally{gate, tasks_};

  ASSERT_TRUE(Start(set.photos, receiver));
  ASSERT_TRUE(gate.WaitEntered());
  tasks_.RequestStop();
  gate.Open();
  ASSERT_TRUE(wxtest::PumpUntil([&receiver] { return receiver.done(); }));
  EXPECT_EQ(receiver.batches(), (std::vector<wxString>{"0:19", "20:25"}));
  ExpectThumbnails(set, 26);
  EXPECT_TRUE(tasks_.MayDestroy());
}

TEST_F(Thumbnails, BelowTheBudgetAPictureDecodes) {
  kit::WriteFile(Path("within budget.png"), BlankPng(4000, 3000));
  PhotoSet set = MakePhotos(0);
  auto photo = std::make_unique<Photo>();
  photo->path = wxString::FromUTF8(Path("within budget.png"));
  set.photos.Add(std::move(photo));
  set.thumbnails.push_back({100, 75});
  ThumbReceiver receiver(tasks_, fallback_, view_);
  Run(set.photos, receiver);
  ExpectThumbnails(set, 1);
}

// An image handler, asked first, that throws while it looks at a file that
// begins with "THROW", as a decoder does when its picture does not fit in
// memory.
class ThrowingHandler : public wxImageHandler {
 public:
  ThrowingHandler() {
    SetName("throwing");
    SetType(wxBITMAP_TYPE_MACCURSOR);
  }
  bool LoadFile(wxImage*, wxInputStream&, bool, int) override { return false; }

 protected:
  bool DoCanRead(wxInputStream& stream) override {
    char magic[5] = {};
    if (stream.Read(magic, sizeof magic).LastRead() == sizeof magic && std::memcmp(magic, "THROW", 5) == 0) {
      throw std::bad_alloc();
    }
    return false;
  }
};

TEST_F(Thumbnails, APhotoWhoseDecodingThrowsGetsTheFallbackAndTheRunGoesOn) {
  wxImage::InsertHandler(new ThrowingHandler());
  struct Registration {
    ~Registration() { wxImage::RemoveHandler("throwing"); }
  } registration;
  PhotoSet set = MakePhotos(25);
  for (size_t i : {0, 10, 24}) {
    RecordAt<Photo>(set.photos, i)->path = wxString::FromUTF8(Path("thrown.bad"));
    set.thumbnails[i] = wxSize();
  }
  ThumbReceiver receiver(tasks_, fallback_, view_);
  Run(set.photos, receiver);
  EXPECT_EQ(receiver.batches(), (std::vector<wxString>{"0:19", "20:24"}));
  ExpectThumbnails(set, 25);
}

TEST_F(Thumbnails, BatchBitmapsStayInTheirRangeAndAreMadeOnce) {
  PhotoSet set = MakePhotos(3);
  auto photo = [&set](size_t i) { return RecordAt<Photo>(set.photos, i); };
  photo(0)->image = SolidImage(100, 75, wxColour(1, 2, 3));
  photo(2)->image = SolidImage(100, 100, wxColour(1, 2, 3));

  // Without a fallback picture an undecoded photo gets no thumbnail.
  DomainIB::MakeBatchBitmaps(set.photos, 0, 1, wxNullBitmap);
  ASSERT_NE(photo(0)->thumbnail, nullptr);
  EXPECT_EQ(ImageUtil::SizeOf(*photo(0)->thumbnail), wxSize(100, 75));
  EXPECT_EQ(photo(1)->thumbnail, nullptr);
  EXPECT_TRUE(photo(2)->image.IsOk());
  EXPECT_EQ(photo(2)->thumbnail, nullptr);

  const wxBitmap* first = photo(0)->thumbnail;
  DomainIB::MakeBatchBitmaps(set.photos, -5, 99, fallback_);
  EXPECT_EQ(photo(0)->thumbnail, first);
  ASSERT_NE(photo(1)->thumbnail, nullptr);
  EXPECT_TRUE(photo(1)->thumbnail->IsSameAs(fallback_));
  ASSERT_NE(photo(2)->thumbnail, nullptr);
  EXPECT_EQ(ImageUtil::SizeOf(*photo(2)->thumbnail), wxSize(100, 100));
  EXPECT_FALSE(photo(2)->image.IsOk());
}

}  // namespace
}  // namespace app
