// The sample's pictures: landscapes and flat graphics drawn pixel by pixel,
// encoded by wxImage's JPEG and PNG handlers.
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "sample_parts.h"

namespace kit::sample {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
  double r, g, b;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A colour near `base`, varied by the engine.
Rgb Vary(std::mt19937& engine, const Rgb& base) {
  std::uniform_real_distribution<double> shift(-40, 40);
  const double dr = shift(engine), dg = shift(engine), db = shift(engine);
  return {std::clamp(base.r + dr, 0.0, 255.0), std::clamp(base.g + dg, 0.0, 255.0),
          std::clamp(base.b + db, 0.0, 255.0)};
}

// A sky over rolling hills with a sun, the look of a holiday snapshot.
class Landscape {
 public:
  Landscape(uint32_t seed, int width, int height) : height_(height) {
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    skyTop_ = Vary(engine, {40, 90, 170});
    horizon_ = Vary(engine, {240, 180, 120});
    sun_ = Vary(engine, {255, 230, 150});
    sunX_ = width * (0.15 + 0.7 * unit(engine));
    sunY_ = height * (0.15 + 0.25 * unit(engine));
    sunRadius_ = std::min(width, height) * (0.05 + 0.06 * unit(engine));
    for (int layer = 0; layer < 3; ++layer) {
      const double base = height * (0.55 + 0.12 * layer);
      const double amplitude = height * (0.04 + 0.05 * unit(engine));
      const double waves = 1.0 + 3.0 * unit(engine);
      const double phase = 2 * kPi * unit(engine);
      Hill hill{Vary(engine, {60.0 - 15 * layer, 120.0 - 25 * layer, 60.0 - 10 * layer}), {}};
      // The ridge once per column, not once per pixel.
      for (int x = 0; x < width; ++x) {
        hill.tops.push_back(base + amplitude * std::sin(waves * 2 * kPi * x / width + phase));
      }
      hills_.push_back(std::move(hill));
    }
  }

  Rgb At(int x, int y) const {
    // The nearest hill, drawn over the ones behind it, comes last.
    for (size_t layer = hills_.size(); layer-- > 0;) {
      const double top = hills_[layer].tops[x];
      if (y >= top) return Mix(hills_[layer].colour, {20, 30, 20}, (y - top) / height_);
    }
    const double distance = std::hypot(x - sunX_, y - sunY_);
    if (distance < sunRadius_) return sun_;
    const Rgb sky = Mix(skyTop_, horizon_, double(y) / (height_ * 0.7));
    return Mix(sun_, sky, (distance - sunRadius_) / (sunRadius_ * 3));
  }

 private:
  struct Hill {
    Rgb colour;
    std::vector<double> tops;  // the ridge's height at each column
  };

  double height_;
  Rgb skyTop_, horizon_, sun_;
  double sunX_, sunY_, sunRadius_;
  std::vector<Hill> hills_;
};

// Rounded tiles on a diagonal gradient, the look of a saved graphic.
class Graphic {
 public:
  Graphic(uint32_t seed, int width, int height) : width_(width), height_(height) {
    std::mt19937 engine(seed);
    from_ = Vary(engine, {230, 230, 240});
    to_ = Vary(engine, {120, 140, 200});
    for (Rgb& tile : tiles_) tile = Vary(engine, {180, 100, 90});
    tile_ = std::max(8, std::min(width, height) / 5);
  }

  Rgb At(int x, int y) const {
    const Rgb background = Mix(from_, to_, double(x + y) / (width_ + height_));
    const int gap = tile_ / 4;
    const int cx = x % (tile_ + gap), cy = y % (tile_ + gap);
    if (cx >= tile_ || cy >= tile_ || !InsideRounded(cx, cy)) return background;
    return tiles_[((x / (tile_ + gap)) * 7 + (y / (tile_ + gap)) * 3) % kTiles];
  }

 private:
  static constexpr int kTiles = 6;

  bool InsideRounded(int cx, int cy) const {
    const int radius = tile_ / 4;
    const int dx = std::max({radius - cx, cx - (tile_ - 1 - radius), 0});
    const int dy = std::max({radius - cy, cy - (tile_ - 1 - radius), 0});
    return dx * dx + dy * dy <= radius * radius;
  }

  int width_, height_;
  Rgb from_, to_;
  Rgb tiles_[kTiles];
  int tile_;
};

template <typename Scene>
void Paint(wxImage& image, const Scene& scene) {
  unsigned char* pixel = image.GetData();
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      const Rgb colour = scene.At(x, y);
      *pixel++ = static_cast<unsigned char>(std::lround(colour.r));
      *pixel++ = static_cast<unsigned char>(std::lround(colour.g));
      *pixel++ = static_cast<unsigned char>(std::lround(colour.b));
    }
  }
}

template <typename Handler>
void EnsureHandler(wxBitmapType type) {
  if (wxImage::FindHandler(type) == nullptr) wxImage::AddHandler(new Handler);
}

}  // namespace

PictureEncoder::PictureEncoder() {
  // Inside a program that runs wxWidgets already (a window test), another
  // initialisation would start it again, and its end would delete the
  // program's application.
  if (wxAppConsole::GetInstance() == nullptr) {
    if (!wxInitialize()) throw std::runtime_error("wxWidgets could not be initialised");
    initialised_ = true;
  }
  EnsureHandler<wxJPEGHandler>(wxBITMAP_TYPE_JPEG);
  EnsureHandler<wxPNGHandler>(wxBITMAP_TYPE_PNG);
}

PictureEncoder::~PictureEncoder() {
  if (initialised_) wxUninitialize();
}

std::string PictureEncoder::Draw(const PictureDesign& design) const {
  wxImage image(design.width, design.height, false);
  if (!image.IsOk()) throw std::runtime_error("cannot make a picture of that size");
  const bool jpeg = design.format == PictureFormat::Jpeg;
  // Photos are landscapes; the PNG files are saved graphics.
  if (jpeg) {
    Paint(image, Landscape(design.seed, design.width, design.height));
    image.SetOption(wxIMAGE_OPTION_QUALITY, 88);
  } else {
    Paint(image, Graphic(design.seed, design.width, design.height));
  }
  wxMemoryOutputStream out;
  if (!image.SaveFile(out, jpeg ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG)) {
    throw std::runtime_error("the picture could not be encoded");
  }
  std::string bytes(out.GetSize(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace kit::sample
