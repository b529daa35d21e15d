// The declared sizes of PNG, GIF, BMP, TIFF and JPEG files, read field by
// field from the stream with every read judged by its count.
#include "domain/picture_size.h"

#include <wx/stream.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace app {
namespace {

// Reads fields at offsets from the start of the picture.
class HeaderReader {
 public:
  explicit HeaderReader(wxInputStream& stream) : stream_(stream), start_(stream.TellI()) {}
  ~HeaderReader() { stream_.SeekI(start_); }
  HeaderReader(const HeaderReader&) = delete;
  HeaderReader& operator=(const HeaderReader&) = delete;

  // `count` bytes at `offset`; false when the picture ends first.
  bool Bytes(uint64_t offset, void* out, size_t count) {
    if (offset > uint64_t(INT64_MAX) - uint64_t(start_)) return false;
    if (stream_.SeekI(start_ + wxFileOffset(offset)) == wxInvalidOffset) return false;
    return stream_.Read(out, count).LastRead() == count;
  }
  // An unsigned number of `size` bytes, big-endian or little-endian.
  std::optional<uint64_t> Number(uint64_t offset, size_t size, bool big_endian) {
    std::array<unsigned char, 8> bytes{};
    if (size > bytes.size() || !Bytes(offset, bytes.data(), size)) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i) value = value << 8 | bytes[big_endian ? i : size - 1 - i];
    return value;
  }
  bool Starts(uint64_t offset, const char* magic) {
    char bytes[8] = {};
    const size_t size = std::strlen(magic);
    return size <= sizeof bytes && Bytes(offset, bytes, size) && std::memcmp(bytes, magic, size) == 0;
  }

 private:
  wxInputStream& stream_;
  wxFileOffset start_;
};

std::optional<uint64_t> Area(std::optional<uint64_t> width, std::optional<uint64_t> height) {
  if (!width || !height) return std::nullopt;
  return *width * *height;  // each below 2^32 here, so the product fits
}

// The IHDR chunk, which must come first.
std::optional<uint64_t> PngPixels(HeaderReader& in) {
  if (!in.Starts(0, "\x89PNG\r\n\x1a\n") || !in.Starts(12, "IHDR")) return std::nullopt;
  return Area(in.Number(16, 4, true), in.Number(20, 4, true));
}

// The width and height of a BITMAPCOREHEADER (12 bytes, 16-bit sizes) or of
// any later header (32-bit sizes, a negative height for a top-down picture).
std::optional<uint64_t> BmpPixels(HeaderReader& in) {
  if (!in.Starts(0, "BM")) return std::nullopt;
  const std::optional<uint64_t> header = in.Number(14, 4, false);
  if (!header) return std::nullopt;
  if (*header == 12) return Area(in.Number(18, 2, false), in.Number(20, 2, false));
  const std::optional<uint64_t> width = in.Number(18, 4, false);
  const std::optional<uint64_t> height = in.Number(22, 4, false);
  if (!width || !height) return std::nullopt;
  auto magnitude = [](uint64_t field) { return uint64_t(std::llabs(int64_t(int32_t(uint32_t(field))))); };
  return magnitude(*width) * magnitude(*height);
}

// Skips a chain of GIF sub-blocks (a size byte, that many bytes, ... a 0);
// the offset after it, or nullopt when the file ends inside it.
std::optional<uint64_t> SkipSubBlocks(HeaderReader& in, uint64_t at) {
  for (;;) {
    const std::optional<uint64_t> size = in.Number(at, 1, false);
    if (!size) return std::nullopt;
    at += 1 + *size;
    if (*size == 0) return at;
  }
}

// Every image descriptor of the file. The walk goes over the blocks as the
// decoder does, a byte that starts no block skipped, up to the trailer or the
// end of the file (where the decoder stops too).
std::optional<uint64_t> GifPixels(HeaderReader& in) {
  if (!in.Starts(0, "GIF87a") && !in.Starts(0, "GIF89a")) return std::nullopt;
  const std::optional<uint64_t> screen_flags = in.Number(10, 1, false);
  if (!screen_flags) return std::nullopt;
  auto palette = [](uint64_t flags) { return (flags & 0x80) != 0 ? 3 * (uint64_t(2) << (flags & 7)) : 0; };
  uint64_t at = 13 + palette(*screen_flags);
  uint64_t pixels = 0;
  for (std::optional<uint64_t> block; (block = in.Number(at, 1, false)) && *block != 0x3B;) {
    std::optional<uint64_t> next = at + 1;
    if (*block == 0x2C) {
      const std::optional<uint64_t> frame = Area(in.Number(at + 5, 2, false), in.Number(at + 7, 2, false));
      const std::optional<uint64_t> flags = in.Number(at + 9, 1, false);
      if (!frame || !flags) break;
      pixels += *frame + kGifFrameCost;
      // The local palette and the LZW code size come before the data.
      next = SkipSubBlocks(in, at + 10 + palette(*flags) + 1);
    } else if (*block == 0x21) {
      next = SkipSubBlocks(in, at + 2);
    }
    if (!next) break;
    at = *next;
  }
  return pixels;
}

// ImageWidth (256) and ImageLength (257) of the first image directory, in a
// classic TIFF (32-bit offsets, 12-byte entries) or a BigTIFF (64-bit, 20).
std::optional<uint64_t> TiffPixels(HeaderReader& in) {
  bool big_endian = false;
  if (in.Starts(0, "MM")) {
    big_endian = true;
  } else if (!in.Starts(0, "II")) {
    return std::nullopt;
  }
  const std::optional<uint64_t> version = in.Number(2, 2, big_endian);
  if (!version || (*version != 42 && *version != 43)) return std::nullopt;
  const bool big_tiff = *version == 43;
  const size_t word = big_tiff ? 8 : 4;
  const std::optional<uint64_t> directory = in.Number(big_tiff ? 8 : 4, word, big_endian);
  if (!directory) return std::nullopt;
  const std::optional<uint64_t> entries = in.Number(*directory, big_tiff ? 8 : 2, big_endian);
  if (!entries) return std::nullopt;
  std::optional<uint64_t> width;
  std::optional<uint64_t> height;
  const uint64_t entry_size = big_tiff ? 20 : 12;
  for (uint64_t i = 0, at = *directory + (big_tiff ? 8 : 2); i < *entries && !(width && height); ++i, at += entry_size) {
    const std::optional<uint64_t> tag = in.Number(at, 2, big_endian);
    const std::optional<uint64_t> type = in.Number(at + 2, 2, big_endian);
    if (!tag || !type) return std::nullopt;
    if (*tag != 256 && *tag != 257) continue;
    // SHORT, LONG or LONG8, held in the entry's value field.
    const size_t size = *type == 3 ? 2 : *type == 4 ? 4 : (*type == 16 && big_tiff) ? 8 : 0;
    if (size == 0) return std::nullopt;
    const std::optional<uint64_t> value = in.Number(at + 4 + word, size, big_endian);
    if (!value || *value > UINT32_MAX) return std::nullopt;
    (*tag == 256 ? width : height) = value;
  }
  return Area(width, height);
}

bool IsFrameMarker(uint64_t marker) {
  // SOF0 to SOF15 but DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The frame header (SOFn) found by walking the markers before it.
std::optional<uint64_t> JpegPixels(HeaderReader& in) {
  if (!in.Starts(0, "\xFF\xD8")) return std::nullopt;
  uint64_t at = 2;
  for (;;) {
    std::optional<uint64_t> byte = in.Number(at, 1, false);
    if (!byte || *byte != 0xFF) return std::nullopt;
    while ((byte = in.Number(at + 1, 1, false)) && *byte == 0xFF) ++at;  // fill bytes
    if (!byte) return std::nullopt;
    const uint64_t marker = *byte;
    at += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;            // no frame before the data
    const std::optional<uint64_t> length = in.Number(at, 2, true);
    if (!length || *length < 2) return std::nullopt;
    if (IsFrameMarker(marker)) return Area(in.Number(at + 5, 2, true), in.Number(at + 3, 2, true));
    at += *length;
  }
}

}  // namespace

std::optional<uint64_t> DeclaredPixels(wxBitmapType type, wxInputStream& stream) {
  if (!stream.IsSeekable()) return std::nullopt;
  HeaderReader in(stream);
  switch (type) {
    case wxBITMAP_TYPE_PNG:
      return PngPixels(in);
    case wxBITMAP_TYPE_GIF:
      return GifPixels(in);
    case wxBITMAP_TYPE_BMP:
      return BmpPixels(in);
    case wxBITMAP_TYPE_TIFF:
      return TiffPixels(in);
    case wxBITMAP_TYPE_JPEG:
      return JpegPixels(in);
    default:
      return std::nullopt;
  }
}

}  // namespace app
