/*
 * Hands one plane at a time to DibScale and turns its status, where 0 is success, into 1 for
 * success and 0 for failure. Factors come from the two region sizes. The destination region is
 * vetted here first, because the library receives only a bare pointer for it.
 */
#include "yuv/resize_plane.h"

#include <algorithm>

#include "platform/dibscale.h"
#include "platform/limits.h"

namespace telva {
namespace {

constexpr int kHalfTurn = 180;

// DibScale is told only where the destination region starts, so it cannot see one that leaves its plane or
// runs over into the next row. For those this gives null, which DibScale refuses.
uint8_t* RegionStart(const PlaneDesc& d) {
  // The smaller of width and pitch is the limit across, so a region that fits the width but not
  // the pitch is refused too.
  const bool inside = LiesWithin(RegionOf(d), {std::min(d.width, d.pitch), d.height});
  if (!d.data || d.w < 1 || d.h < 1 || !inside || !FitsOneBlock(d.pitch, d.height)) return nullptr;
  // The row offset is worked out in 64 bits, so the product is not limited to the range of int.
  return d.data + int64_t{d.y} * d.pitch + d.x;
}

}  // namespace

// At 90 degrees a 640x480 region gives 480 / 640 = 0.75.
double FitFactorForAngle(const PlaneDesc* d, int angle) {
  if (angle % kHalfTurn == 0) return 1;
  return static_cast<double>(std::min(d->w, d->h)) / std::max(d->w, d->h);
}

// A source 320 wide and a region 640 wide give a factor of 2, which a fit of 0.75 lowers to 1.5.
int ResizePlane(const PlaneDesc& s, const PlaneDesc& d, int interpolation, double fit) {
  const double xFactor = static_cast<double>(d.w) / s.w * fit;
  const double yFactor = static_cast<double>(d.h) / s.h * fit;
  return DibScaleResize(s.data, ExtentOf(s), s.pitch, RegionOf(s), RegionStart(d), d.pitch, {d.w, d.h},
                        xFactor, yFactor, interpolation) == 0;
}

int ResizePlaneAboutCentre(const PlaneDesc& s, const PlaneDesc& d, double factor) {
  // Both halves are of the plane, not of its region, and truncate: a height of 101 gives row 50.
  const int centreRow = d.height / 2;
  const int centreColumn = d.width / 2;
  return DibScaleResizeCenter(s.data, ExtentOf(s), s.pitch, RegionOf(s), RegionStart(d), d.pitch, {d.w, d.h},
                              factor, factor, centreRow, centreColumn, IPPI_INTER_LINEAR) == 0;
}

int ResizePlaneLinear(const PlaneDesc* s, const PlaneDesc* d, int /*angle*/) {
  return ResizePlane(*s, *d, IPPI_INTER_LINEAR);
}

int ResizePlaneCubic(const PlaneDesc* s, const PlaneDesc* d, int /*angle*/) {
  return ResizePlane(*s, *d, IPPI_INTER_CUBIC);
}

int ResizePlaneNearest(const PlaneDesc* s, const PlaneDesc* d, int angle) {
  return ResizePlane(*s, *d, IPPI_INTER_NN, FitFactorForAngle(d, angle));
}

int ResizePlaneByMode(const PlaneDesc* s, const PlaneDesc* d, int mode, int angle) {
  if (IsLinearMode(mode)) return ResizePlaneLinear(s, d, angle);
  if (mode == kModeNearest) return ResizePlaneNearest(s, d, angle);
  if (mode == kModeCubic) return ResizePlaneCubic(s, d, angle);
  // Nothing has been written to the destination at this point.
  return 0;
}

}  // namespace telva
