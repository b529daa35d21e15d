// ImageGate: an image handler that decodes nothing and waits at the gate.
#include "apptest/image_gate.h"

#include <chrono>
#include <cstring>

namespace app {

// Stops a thread that is loading an image until the test lets it go on. wxImage asks the handler
// whether it can read a stream; four matching bytes lead to Enter, which reports the arrival and
// blocks until Open. The answer is no in either case, so wxImage goes on to its other handlers.
// Neither flag is ever reset, so once open, the gate holds no later file.
class ImageGate::Handler : public wxImageHandler {
 public:
  explicit Handler(ImageGate& gate) : gate_(gate) {
    SetName("gate");
    SetType(wxBITMAP_TYPE_MACCURSOR);
  }
  bool LoadFile(wxImage*, wxInputStream&, bool, int) override { return false; }

 protected:
  bool DoCanRead(wxInputStream& stream) override {
    char magic[4] = {};
    if (stream.Read(magic, sizeof magic).LastRead() == sizeof magic && std::memcmp(magic, kContents, 4) == 0) {
      gate_.Enter();
    }
    return false;
  }

 private:
  ImageGate& gate_;
};

ImageGate::ImageGate() { wxImage::InsertHandler(new Handler(*this)); }

ImageGate::~ImageGate() {
  Open();
  wxImage::RemoveHandler("gate");
}

void ImageGate::Enter() {
  std::unique_lock<std::mutex> lock(mutex_);
  entered_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return open_; });
}

bool ImageGate::WaitEntered() {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::seconds(20), [this] { return entered_; });
}

void ImageGate::Open() {
  std::lock_guard<std::mutex> lock(mutex_);
  open_ = true;
  changed_.notify_all();
}

}  // namespace app
