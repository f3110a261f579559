/*
 * Turns a rectangle of an 8-bit, one-channel plane about its corner and puts that corner at a
 * given point of the destination. Positive angles turn counter-clockwise when rows are counted
 * downwards. The export checks its arguments and reduces the angle; exact quarter turns with a
 * whole corner then become clipped transpositions, and all other turns are sampled point by point.
 * Destination samples that the turned source does not reach keep their values.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "dibscale/region.h"
#include "ipp/transpose.h"
#include "platform/dibscale.h"

using namespace telva::dibscale;
using namespace telva::ipp;

namespace {

constexpr double kQuarterTurn = 90;
constexpr double kHalfTurn = 180;

// Where the source's corner lands, counted from the corner of the destination region.
struct Corner {
  // Only then does a quarter turn lay samples exactly on samples. With a fraction they have to be
  // interpolated or picked.
  bool IsWhole() const { return x == std::floor(x) && y == std::floor(y); }

  double x;
  double y;
};

// The part of a run of samples that falls between 0 and `room`, and how many are cut off at either end.
struct Overlap {
  int first = 0;
  int length = 0;
  int cutBefore = 0;
  int cutAfter = 0;
};

// A start of -3, length 10 and room 5 give first 0 and length 5, with 3 cut off before and 2
// after. Without an overlap it returns ahead of the conversions, so a start far beyond the range
// of an int does no harm.
Overlap Clip(double start, int length, int room) {
  const double first = std::max(start, 0.0);
  const double end = std::min<double>(start + length, room);
  if (end <= first) return {};
  return {static_cast<int>(first), static_cast<int>(end - first), static_cast<int>(first - start),
          static_cast<int>(start + length - end)};
}

// A quarter turn is a transposition that takes one of the two images bottom row first.
void TurnLeft(const Source& src, const Target& dst, Corner corner) {
  const Overlap across = Clip(corner.x, src.rect.height, dst.rect.width);
  const Overlap down = Clip(corner.y - src.rect.width, src.rect.width, dst.rect.height);
  if (across.length == 0 || down.length == 0) return;
  // Source columns run upwards in the destination, so those cut off at the bottom are the first
  // ones. With corner.y 12, width 4 and room 10, columns 0 and 1 would land on rows 11 and 10;
  // reading starts at column 2, which lands on row 9.
  Transpose(src.Rows().From(down.cutAfter, across.cutBefore, kC1),
            dst.Rows().From(across.first, down.first, kC1).Reversed(down.length),
            {down.length, across.length}, kC1);
}

void TurnRight(const Source& src, const Target& dst, Corner corner) {
  const Overlap across = Clip(corner.x - src.rect.height, src.rect.height, dst.rect.width);
  const Overlap down = Clip(corner.y, src.rect.width, dst.rect.height);
  if (across.length == 0 || down.length == 0) return;
  // Here source rows run from right to left, so the first ones are cut off at the right, and the
  // rest are read last row first.
  Transpose(src.Rows().From(down.cutBefore, across.cutAfter, kC1).Reversed(across.length),
            dst.Rows().From(across.first, down.first, kC1), {down.length, across.length}, kC1);
}

// Both take a position inside the region.
uint8_t Nearest(const Source& src, double x, double y) {
  return src.Rows()[static_cast<int>(y)][static_cast<int>(x)];
}

// Sample n has its centre at n + 0.5. For x = 3.75, u is 3.25: three quarters of sample 3 and one
// quarter of sample 4. Within half a sample of an edge, the edge sample stands in for its missing
// neighbour.
uint8_t Bilinear(const Source& src, double x, double y) {
  const double u = std::max(x - 0.5, 0.0);
  const double v = std::max(y - 0.5, 0.0);
  const int left = static_cast<int>(u);
  const int top = static_cast<int>(v);
  const int right = std::min(left + 1, src.rect.width - 1);
  const int bottom = std::min(top + 1, src.rect.height - 1);
  const auto along = [&](const uint8_t* row) { return row[left] + (row[right] - row[left]) * (u - left); };
  return static_cast<uint8_t>(
      std::lround(std::lerp(along(src.Rows()[top]), along(src.Rows()[bottom]), v - top)));
}

void TurnFreely(const Source& src, const Target& dst, double degrees, Corner corner, int interpolation) {
  const auto sample = interpolation == IPPI_INTER_NN ? Nearest : Bilinear;
  const double cosine = std::cos(degrees / kHalfTurn * std::numbers::pi);
  const double sine = std::sin(degrees / kHalfTurn * std::numbers::pi);
  for (int row = 0; row < dst.rect.height; ++row) {
    for (int column = 0; column < dst.rect.width; ++column) {
      // Goes backwards, from the centre of each destination sample to its place in the source, so
      // that the turned picture has no holes.
      const double dx = column + 0.5 - corner.x;
      const double dy = row + 0.5 - corner.y;
      const double x = dx * cosine - dy * sine;
      const double y = dx * sine + dy * cosine;
      // The sampling functions do not check their position, so this test keeps them inside the
      // source.
      if (x >= 0 && x < src.rect.width && y >= 0 && y < src.rect.height) {
        dst.Rows()[row][column] = sample(src, x, y);
      }
    }
  }
}

// The caller does not say how large the destination plane is, so it is taken to end with the rectangle.
IppiSize PlaneAround(IppiRect rect) {
  const auto end = [](int64_t start, int length) {
    // The sum is made in 64 bits, since a start and a length together can exceed an int.
    return static_cast<int>(std::clamp<int64_t>(start + length, 0, INT_MAX));
  };
  return {end(rect.x, rect.width), end(rect.y, rect.height)};
}

}  // namespace

int DibScaleRotate(const uint8_t* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, uint8_t* pDst,
                   int dstStep, IppiRect dstRoi, double angle, double xShift, double yShift,
                   int interpolation) {
  const Source src{{pSrc, srcStep}, srcSize, srcRoi};
  const Target dst{{pDst, dstStep}, PlaneAround(dstRoi), dstRoi};
  if (const IppStatus error = src.Check()) return error;
  if (const IppStatus error = dst.Check()) return error;
  if (!std::isfinite(angle) || !std::isfinite(xShift) || !std::isfinite(yShift)) return ippStsBadArgErr;
  if (interpolation != IPPI_INTER_NN && interpolation != IPPI_INTER_LINEAR) return ippStsInterpolationErr;

  // Brings the angle into -180 to 180, so 270 becomes -90 and 450 becomes 90. The remainder is
  // exact, which lets the quarter turns be compared with ==.
  const double degrees = std::remainder(angle, 2 * kHalfTurn);
  // The shifts count from the plane's origin, but Rows() counts from the region's corner.
  const Corner corner{xShift - dstRoi.x, yShift - dstRoi.y};
  if (degrees == kQuarterTurn && corner.IsWhole()) {
    TurnLeft(src, dst, corner);
  } else if (degrees == -kQuarterTurn && corner.IsWhole()) {
    TurnRight(src, dst, corner);
  } else {
    TurnFreely(src, dst, degrees, corner, interpolation);
  }
  return ippStsNoErr;
}
