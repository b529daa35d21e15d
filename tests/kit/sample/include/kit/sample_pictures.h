// The pictures of the sample backups' camera roll and photo stream:
// landscapes and flat graphics drawn pixel by pixel and encoded as real JPEG
// and PNG files, also for benchmarks that need many real photos.
#pragma once

#include <cstdint>
#include <string>

namespace kit::sample {

enum class PictureFormat { Jpeg, Png };

struct PictureDesign {
  int width;
  int height;
  uint32_t seed;  // chooses the scene's colours and shapes
  PictureFormat format;
};

// Draws pictures and encodes them as real JPEG and PNG files with the image
// handlers of wxWidgets, which need no display. The library stays
// initialised while the object lives (when no wx program runs already).
class PictureEncoder {
 public:
  PictureEncoder();
  ~PictureEncoder();
  PictureEncoder(const PictureEncoder&) = delete;
  PictureEncoder& operator=(const PictureEncoder&) = delete;

  // The bytes of the file of the picture that `design` describes.
  std::string Draw(const PictureDesign& design) const;

 private:
  bool initialised_ = false;  // by this object, and ended with it
};

}  // namespace kit::sample
