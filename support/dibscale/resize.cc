/*
 * Scales a rectangle of an 8-bit, one-channel plane into a destination plane, with a factor of its
 * own for each axis. Both exports describe the planes as regions and each axis as a Scaling, then
 * call Resize. That checks everything before it touches a sample, lets Cover cut the scaled sides
 * to the destination, and runs a Resampler over what is left.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/block.h"
#include "dibscale/region.h"
#include "ipp/resampler.h"
#include "platform/dibscale.h"

using namespace telva;
using namespace telva::dibscale;
using namespace telva::ipp;

namespace {

std::optional<Filter> FilterOf(int interpolation) {
  if (interpolation == IPPI_INTER_NN) return Filter::kNearest;
  if (interpolation == IPPI_INTER_LINEAR) return Filter::kLinear;
  if (interpolation == IPPI_INTER_CUBIC) return Filter::kCubic;
  return std::nullopt;
}

// Along one axis, position p of the source lands on p * factor + shift.
struct Scaling {
  bool IsValid() const { return std::isfinite(factor) && factor > 0 && std::isfinite(shift); }

  double factor;
  double shift;
};

// Solves length / 2 * factor + shift = centre. With length 100, factor 2 and centre 80 the shift
// is -20, and the middle, 50, lands on 100 - 20 = 80.
Scaling About(double centre, int length, double factor) { return {factor, centre - length / 2.0 * factor}; }

// The samples that a scaled side covers: the first of them, and the axis as counted from there.
struct Span {
  int first;
  Axis axis;
};

Span Cover(int sourceLength, int room, Scaling scaling) {
  // Clamps while the value is still a double, because converting one that an int cannot hold is
  // undefined.
  const auto clipped = [&](double at) { return static_cast<int>(std::clamp(at, 0.0, 1.0 * room)); };
  // Rounds halves upwards on both sides of zero: -2.5 becomes -2, where std::round would give -3.
  const double start = std::floor(scaling.shift + 0.5);
  const int first = clipped(start);
  const int end = clipped(start + std::round(sourceLength * scaling.factor));
  // The shift is counted anew from the first covered sample. Length 10, factor 2, shift 30.4 and
  // room 40 cover 30 to 50, cut to 40: first is 30, the output length 10 and the shift 0.4.
  return {first, {sourceLength, end - first, scaling.factor, scaling.shift - first}};
}

IppStatus Resize(const Source& src, const Target& dst, Scaling x, Scaling y, int interpolation) {
  if (const IppStatus error = src.Check()) return error;
  if (const IppStatus error = dst.Check()) return error;
  if (!x.IsValid() || !y.IsValid()) return ippStsResizeFactorErr;
  const auto filter = FilterOf(interpolation);
  if (!filter) return ippStsInterpolationErr;

  const Span across = Cover(src.rect.width, dst.rect.width, x);
  const Span down = Cover(src.rect.height, dst.rect.height, y);
  // A picture that lies wholly outside, or shrinks to nothing, is no error.
  if (across.axis.outputLength == 0 || down.axis.outputLength == 0) return ippStsNoErr;

  const Resampler resampler(*filter, kC1, across.axis, down.axis);
  const auto work = MakeBlock<uint8_t>(resampler.WorkBytes());
  if (!work) return ippStsNoMemErr;
  resampler.Run(src.Rows(), dst.Rows().From(across.first, down.first, kC1), work.get());
  return ippStsNoErr;
}

}  // namespace

int DibScaleResize(const uint8_t* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, uint8_t* pDst,
                   int dstStep, IppiSize dstRoiSize, double xFactor, double yFactor, int interpolation) {
  return Resize({{pSrc, srcStep}, srcSize, srcRoi}, {{pDst, dstStep}, dstRoiSize, WholeOf(dstRoiSize)},
                {xFactor, 0}, {yFactor, 0}, interpolation);
}

int DibScaleResizeCenter(const uint8_t* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, uint8_t* pDst,
                         int dstStep, IppiSize dstRoiSize, double xFactor, double yFactor, double centre1,
                         double centre2, int interpolation) {
  // The vertical centre comes first in the arguments, although the horizontal factor does.
  return Resize({{pSrc, srcStep}, srcSize, srcRoi}, {{pDst, dstStep}, dstRoiSize, WholeOf(dstRoiSize)},
                About(centre2, srcRoi.width, xFactor), About(centre1, srcRoi.height, yFactor), interpolation);
}
