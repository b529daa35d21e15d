// DomainIB's thumbnails: the task that decodes, scales and encodes the photos
// of a photo list on its thread, and the GUI-thread step that gives each
// photo of a batch that could not be decoded the fallback picture.
#include <wx/image.h>
#include <wx/log.h>
#include <wx/thread.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cmath>

#include "domain/domain_ib.h"
#include "domain/photo_thumbnail.h"
#include "kv_track.h"
#include "kvtool/kv_file.h"
#include "util/task_events.h"
#include "util/utf8.h"

namespace app {
namespace {

// The decoders that can scale while they decode (JPEG) stop near this size,
// so a huge or hostile picture never decodes at its full size.
constexpr int kDecodeLimit = 400;

// wxImage::LoadFile would go on halving a picture past the limits until it
// fits, down to a side of 0 for a long strip, which asserts and loses the
// picture. The handlers apply the limits only where they scale while
// decoding, rounding up, so each is asked in wxImage's own order.
wxImage DecodeWithinLimit(const wxString& path) {
  kvtool::UniqueFd file = kvtool::OpenRegularFile(ToUtf8(path).c_str());
  if (!file) return wxImage();
  wxFileInputStream in(file.Release());  // the stream closes it
  if (!in.IsOk()) return wxImage();
  for (auto node = wxImage::GetHandlers().GetFirst(); node != nullptr; node = node->GetNext()) {
    auto* handler = static_cast<wxImageHandler*>(node->GetData());
    if (!handler->CanRead(in)) continue;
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

void PostBatch(const TaskRecord& run, int first, int last) {
  auto* batch = new TaskRecord();
  batch->view = run.view;
  batch->photos = run.photos;
  run.handler->QueueEvent(NewBatchEvent(first, last, batch));
}

}  // namespace

void DomainIB::RunThumbnails(TaskRecord* record) {
  const KindList& photos = *record->photos;
  const int count = int(photos.size());
  int first = 0;  // the first photo of the batch being filled
  int next = 0;
  for (; next < count && !(record->stop != nullptr && *record->stop); ++next) {
    Photo& photo = *RecordAt<Photo>(photos, next);
    photo.thumbnail = PhotoThumbnail::Encode(DecodeThumbnail(photo.path));
    if (next + 1 - first == kThumbnailBatch) {
      PostBatch(*record, first, next);
      first = next + 1;
    }
  }
  if (first < next) PostBatch(*record, first, next - 1);
  wxEvtHandler* handler = record->handler;
  // Once the final event is queued, the receiver may end the program: nothing
  // of this task may be touched after it.
  kvDELETE("src/domain/domain_ib", 602, record);
  handler->QueueEvent(new wxThreadEvent(wxEVT_THREAD, ID_THUMB_DONE));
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
    Photo& photo = *RecordAt<Photo>(photos, i);
    if (photo.thumbnail == nullptr) photo.thumbnail = fallback;
  }
}

}  // namespace app
