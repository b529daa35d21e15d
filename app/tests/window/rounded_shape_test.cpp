// The rounded region of the shaped windows, by table: corners cut, edges
// and inside kept, nothing for a size without area.
#include <gtest/gtest.h>

#include "window/rounded_shape.h"

namespace app {
namespace {

// Builds a region for each size and radius and probes single pixels in it, with the last column
// and row at width - 1 and height - 1. The bounding box must stay the full size, since the
// rounding takes pixels from the corners only.
TEST(RoundedRegion, CutsTheCornersOnlyAndIsEmptyWithoutArea) {
  struct Case {
    wxSize size;
    double radius;
    std::vector<wxPoint> inside;
    std::vector<wxPoint> outside;
  };
  // With radius 5.4, (1, 0) is cut while (4, 4) stays; with radius 0, even (0, 0) stays.
  const Case cases[] = {
      {wxSize(900, 640), 5.4, {{450, 320}, {0, 320}, {899, 320}, {450, 0}, {450, 639}, {4, 4}, {895, 635}},
       {{0, 0}, {899, 0}, {0, 639}, {899, 639}, {1, 0}, {0, 1}}},
      {wxSize(440, 420), 8.0, {{220, 210}, {0, 210}, {220, 0}, {6, 6}, {433, 413}},
       {{0, 0}, {1, 1}, {439, 0}, {0, 419}, {439, 419}, {438, 1}}},
      {wxSize(40, 30), 0.0, {{0, 0}, {39, 29}, {20, 15}}, {{40, 30}, {-1, 0}}},
  };
  for (const Case& c : cases) {
    const wxRegion region = RoundedRegion(c.size, c.radius);
    EXPECT_EQ(region.GetBox(), wxRect(c.size)) << c.size.x << "x" << c.size.y;
    for (const wxPoint& p : c.inside) EXPECT_TRUE(region.Contains(p) == wxInRegion) << p.x << "," << p.y;
    for (const wxPoint& p : c.outside) EXPECT_FALSE(region.Contains(p) == wxInRegion) << p.x << "," << p.y;
  }
  // A negative side counts as no area, just as zero does.
  for (const wxSize& empty : {wxSize(0, 0), wxSize(0, 10), wxSize(10, 0), wxSize(-3, 5)}) {
    EXPECT_TRUE(RoundedRegion(empty, 5.4).IsEmpty()) << empty.x << "x" << empty.y;
  }
}

}  // namespace
}  // namespace app
