// DomainIB's thumbnails: the task that decodes, scales and encodes the photos
// of a photo list on its thread, and the GUI-thread step that gives each
// photo of a batch that could not be decoded the fallback picture.
#include <wx/image.h>
#include <wx/log.h>
#include <wx/thread.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "domain/domain_ib.h"
#include "domain/photo_thumbnail.h"
#include "domain/picture_size.h"
#include "kv_track.h"
#include "kvtool/kv_file.h"
#include "util/task_events.h"
#include "util/task_guard.h"
#include "util/utf8.h"

namespace app {
namespace {

// JPEG's decoder scales while it decodes and stops near this size.
constexpr int kDecodeLimit = 400;
// The other decoders make every pixel a picture declares (3 bytes each, and
// GIF's decoder every frame), and even a scaled progressive JPEG keeps
// coefficients for all of them: a file of a few kilobytes can declare
// gigabytes. A photo that declares more pixels than this, or whose size
// cannot be read before decoding, gets the fallback picture.
constexpr uint64_t kPixelBudget = uint64_t(64) << 20;

// The first handler that knows the file decodes it: wxImage::LoadFile would
// go on halving a picture past the limits until it fits, down to a side of
// 0 for a long strip, which asserts and loses the picture. The limits are
// asked of each handler in wxImage's own order.
wxImage DecodeWithinLimit(const wxString& path) {
  // The picture lies in a backup, which holds no links.
  kvtool::UniqueFd file = kvtool::OpenRegularFile(ToUtf8(path).c_str(), kvtool::Links::kRefuse);
  if (!file) return wxImage();
  wxFileInputStream in(file.Release());  // the stream closes it
  if (!in.IsOk()) return wxImage();
  for (auto node = wxImage::GetHandlers().GetFirst(); node != nullptr; node = node->GetNext()) {
    auto* handler = static_cast<wxImageHandler*>(node->GetData());
    if (!handler->CanRead(in)) continue;
    const std::optional<uint64_t> pixels = DeclaredPixels(handler->GetType(), in);
    if (!pixels) continue;
    if (*pixels > kPixelBudget) return wxImage();
    wxImage image;
    image.SetOption(wxIMAGE_OPTION_MAX_WIDTH, kDecodeLimit);
    image.SetOption(wxIMAGE_OPTION_MAX_HEIGHT, kDecodeLimit);
    if (handler->LoadFile(&image, in, false) && image.IsOk()) return image;
    in.SeekI(0);
  }
  return wxImage();
}

// An invalid image when the file is missing or in no known format.
wxImage DecodeThumbnail(const wxString& path) {
  // A broken file is no news to the user: it shows the fallback picture.
  wxLogNull quiet;
  wxImage image = DecodeWithinLimit(path);
  if (!image.IsOk()) return image;
  const wxSize size = DomainIB::FitThumbnailSize(image.GetWidth(), image.GetHeight());
  image.Rescale(size.x, size.y, wxIMAGE_QUALITY_NORMAL);
  return image;
}

// Queues the batch of photos first to last; false when it could not be made,
// and then its photos go with the next batch.
bool PostBatch(const TaskRecord& run, int first, int last) {
  return RunGuarded([&] {
    auto batch = std::make_unique<TaskRecord>();
    batch->view = run.view;
    batch->photos = run.photos;
    std::unique_ptr<wxThreadEvent> event(NewBatchEvent(first, last, batch.get()));
    batch.release();
    run.handler->QueueEvent(event.release());
  });
}

}  // namespace

void DomainIB::RunThumbnails(TaskRecord* record) {
  OwedEvent done(ID_THUMB_DONE);
  const KindList& photos = *record->photos;
  const int count = int(photos.size());
  int first = 0;  // the first photo of the batch being filled
  int next = 0;
  for (; next < count && !(record->stop != nullptr && *record->stop); ++next) {
    Photo* photo = RecordAt<Photo>(photos, size_t(next));
    // A photo whose decoding throws gets the fallback picture.
    if (photo != nullptr &&
        !RunGuarded([photo] { photo->thumbnail = PhotoThumbnail::Encode(DecodeThumbnail(photo->path)); })) {
      photo->thumbnail.reset();
    }
    // Every batch but the last holds a multiple of five photos, whole rows
    // of the grid, also one that takes on a batch that could not be posted.
    if ((next + 1) % kThumbnailBatch == 0 && PostBatch(*record, first, next)) first = next + 1;
  }
  if (first < next) PostBatch(*record, first, next - 1);
  wxEvtHandler* handler = record->handler;
  // Once the final event is queued, the receiver may end the program: nothing
  // of this task may be touched after it.
  kvDELETE("src/domain/domain_ib", 602, record);
  done.Post(handler);
}

wxSize DomainIB::FitThumbnailSize(int width, int height) {
  if (width <= 0 || height <= 0) return wxSize(1, 1);
  const double scale = std::min({1.0, double(kThumbnailBox) / width, double(kThumbnailBox) / height});
  auto side = [scale](int length) { return std::max(1, int(std::lround(length * scale))); };
  return wxSize(side(width), side(height));
}

void DomainIB::MakeBatchBitmaps(const KindList& photos, int first, int last,
                                const std::shared_ptr<const PhotoThumbnail>& fallback) {
  wxASSERT_MSG(wxIsMainThread(), "the fallback is handed out on the GUI thread");
  const int end = std::min(last, int(photos.size()) - 1);
  for (int i = std::max(first, 0); i <= end; ++i) {
    Photo* photo = RecordAt<Photo>(photos, size_t(i));
    if (photo == nullptr) return;
    if (photo->thumbnail == nullptr) photo->thumbnail = fallback;
  }
}

}  // namespace app
