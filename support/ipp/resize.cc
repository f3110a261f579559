/*
 * Resizes 32-bit images through three calls: one finds the rectangle that a scaled source fills,
 * one tells how large the work buffer must be, and one draws with that buffer. The size query is
 * not told the factors, so it assumes the least factor that the draw accepts, and both take that
 * bound from LeastFactor. If the two bounds differed, the draw could need more room than the query
 * reported. Arguments are checked before anything is written.
 */
#include <cmath>
#include <optional>

#include "ipp/resampler.h"
#include "platform/ipp.h"
#include "platform/limits.h"

using namespace telva::ipp;

namespace {

std::optional<Filter> FilterOf(int interpolation) {
  if (interpolation == IPPI_INTER_LINEAR) return Filter::kLinear;
  if (interpolation == (IPPI_INTER_LINEAR | IPPI_ANTIALIASING)) return Filter::kAntialiased;
  return std::nullopt;
}

bool IsUsable(IppiRect rect) { return rect.x >= 0 && rect.y >= 0 && rect.width >= 1 && rect.height >= 1; }

bool IsFactor(double factor) { return std::isfinite(factor) && factor > 0; }

// Below this factor the source cannot reach the centres of both the first and the last output pixel.
double LeastFactor(int sourceLength, int outputLength) {
  constexpr double kFloor = 1e-12;  // Keeps the filter's radius finite.
  // Reducing 100 pixels to 50 gives 49 / 100 = 0.49, since the outer centres, 0.5 and 49.5, are 49
  // apart. An output of one pixel would give 0, so the floor takes over.
  return std::max((outputLength - 1.0) / sourceLength, kFloor);
}

// The first pixel whose centre lies beyond a scaled edge. An edge that only rounding has left short of a
// centre still takes that pixel in.
double PixelBoundary(double edge, double factor, double shift) {
  return std::floor(edge * factor + shift + 0.5000000001);
}

}  // namespace

IppStatus ippiGetResizeRect(IppiRect srcRect, IppiRect* dstRect, double xFactor, double yFactor,
                            double xShift, double yShift, int interpolation) {
  if (!dstRect) return ippStsNullPtrErr;
  if (!IsUsable(srcRect)) return ippStsSizeErr;
  if (!IsFactor(xFactor) || !IsFactor(yFactor)) return ippStsResizeFactorErr;
  if (!FilterOf(interpolation)) return ippStsInterpolationErr;

  const double x = PixelBoundary(srcRect.x, xFactor, xShift);
  const double y = PixelBoundary(srcRect.y, yFactor, yShift);
  // Both edges are rounded and then subtracted, so rectangles that touch in the source still touch
  // when scaled. The 1.0 keeps x + width from overflowing an int.
  const double width = PixelBoundary(1.0 * srcRect.x + srcRect.width, xFactor, xShift) - x;
  const double height = PixelBoundary(1.0 * srcRect.y + srcRect.height, yFactor, yShift) - y;
  for (const double value : {x, y, width, height}) {
    // Written as a negation so that NaN, as from an infinite shift, is refused too before the
    // casts to int.
    if (!(std::abs(value) <= INT_MAX)) return ippStsSizeErr;
  }
  if (width == 0 || height == 0) return ippStsNoOperation;

  *dstRect = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
  return ippStsNoErr;
}

IppStatus ippiResizeGetBufSize(IppiRect srcRect, IppiRect dstRect, int channels, int interpolation,
                               int* bytes) {
  if (!bytes) return ippStsNullPtrErr;
  if (!IsUsable(srcRect) || !IsUsable(dstRect)) return ippStsSizeErr;
  if (channels != kC4) return ippStsBadArgErr;
  const auto filter = FilterOf(interpolation);
  if (!filter) return ippStsInterpolationErr;

  const auto widest = [](int from, int to) { return Axis{from, to, LeastFactor(from, to), 0}; };
  const size_t needed =
      Resampler(*filter, kC4, widest(srcRect.width, dstRect.width), widest(srcRect.height, dstRect.height))
          .WorkBytes();
  if (needed > telva::kMaxBlockBytes) return ippStsSizeErr;
  *bytes = static_cast<int>(needed);
  return ippStsNoErr;
}

IppStatus ippiResizeSqrPixel_8u_C4R(const uint8_t* src, IppiSize srcSize, int srcStep, IppiRect srcRect,
                                    uint8_t* dst, int dstStep, IppiRect dstRect, double xFactor,
                                    double yFactor, double xShift, double yShift, int interpolation,
                                    uint8_t* buffer) {
  const ConstRows from{src, srcStep};
  const Rows to{dst, dstStep};
  if (!buffer) return ippStsNullPtrErr;
  if (const IppStatus error = Check({{from, srcSize}, {to, SizeOf(dstRect)}})) return error;
  if (!IsUsable(srcRect) || !IsUsable(dstRect) || !LiesWithin(srcRect, srcSize)) return ippStsSizeErr;
  const auto filter = FilterOf(interpolation);
  if (!filter) return ippStsInterpolationErr;

  // With a source x of 10, a factor of 2, a shift of 3 and a destination x of 20, the rectangle's
  // first pixel starts at 10 * 2 + 3 - 20 = 3 of the output.
  const Axis across{srcRect.width, dstRect.width, xFactor, srcRect.x * xFactor + xShift - dstRect.x};
  const Axis down{srcRect.height, dstRect.height, yFactor, srcRect.y * yFactor + yShift - dstRect.y};
  for (const Axis& axis : {across, down}) {
    const bool covers = axis.factor >= LeastFactor(axis.sourceLength, axis.outputLength);
    if (!covers || !std::isfinite(axis.shift)) return ippStsResizeFactorErr;
  }

  // Both images are recounted from their rectangles' corners, so the filter stops at the edge of
  // srcRect even where the image goes on.
  Resampler(*filter, kC4, across, down)
      .Run(from.From(srcRect.x, srcRect.y, kC4), to.From(dstRect.x, dstRect.y, kC4), buffer);
  return ippStsNoErr;
}
