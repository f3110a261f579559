// Affine and perspective warps into an existing image.
#include "telva/warp.h"

#include <algorithm>
#include <cmath>

#include "imageops/failure_log.h"
#include "imageops/scratch.h"

using namespace telva;

namespace {

constexpr int kInterpolation = IPPI_INTER_LINEAR | IPPI_SMOOTH_EDGE;

// Callers may rely on the very pixels that this shortened value gives.
constexpr double kTenDecimalPi = 3.1415926535;

struct Quad {
  static Quad Rectangle(double x0, double y0, double x1, double y1) {
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
  }
  static Quad Whole(IppiSize size) { return Rectangle(0, 0, size.width, size.height); }

  double vertices[4][2];
};

IppStatus WarpQuad(decltype(ippiWarpAffineQuad_8u_C4R) warp, const Image32& to, const Image32& from,
                   const double dstQuad[4][2], const double srcQuad[4][2]) {
  const auto source = StableSource::Of(from, to);
  if (!source) return ippStsErr;
  return warp(source->bits, source->size, source->stride, WholeOf(source->size), srcQuad, to.bits, to.stride,
              WholeOf(to.size), dstQuad, kInterpolation);
}

// Where an image goes in the half of the destination around `centreX`. In single precision throughout.
Quad FitIntoHalf(DibHandle image, float width, float height, float centreX) {
  const float aspect = static_cast<float>(DibGetWidth(image)) / static_cast<float>(DibGetHeight(image));
  const float halfWidth = std::min(height * aspect, width * 0.5F) * 0.5F;
  const float halfHeight = halfWidth / aspect;
  const float centreY = height * 0.5F;
  return Quad::Rectangle(centreX - halfWidth, centreY - halfHeight, centreX + halfWidth,
                         centreY + halfHeight);
}

}  // namespace

int ImageGeometry(DibHandle dst, DibHandle src, double angle, double dx, double dy, double sx, double sy) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to) return 0;

  const double theta = angle * kTenDecimalPi / 180.0;
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  const double cx = from->size.width * 0.5;
  const double cy = from->size.height * 0.5;
  const double matrix[2][3] = {{c * sx, s * sy, ((cx + dx) - (cy * sy) * s) - (cx * sx) * c},
                               {-(s * sx), c * sy, ((cx * sx) * s + (cy - dy)) - (cy * sy) * c}};

  const auto source = StableSource::Of(*from, *to);
  if (!source) return Report(kImageIpp, ippStsErr);
  return Report(kImageIpp,
                ippiWarpAffine_8u_C4R(source->bits, source->size, source->stride, WholeOf(source->size),
                                      to->bits, to->stride, WholeOf(to->size), matrix, kInterpolation));
}

int ImageWarpAffineQuad(DibHandle dst, DibHandle src, const double dstQuad[4][2]) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || !dstQuad) return 0;

  return Report(kImageIpp,
                WarpQuad(ippiWarpAffineQuad_8u_C4R, *to, *from, dstQuad, Quad::Whole(from->size).vertices));
}

int ImageWarpAffineQuadEx(DibHandle dst, DibHandle src, const double dstQuad[4][2],
                          const double srcQuad[4][2]) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || !dstQuad || !srcQuad) return 0;

  return Report(kImageIpp, WarpQuad(ippiWarpAffineQuad_8u_C4R, *to, *from, dstQuad, srcQuad));
}

int ImageWarpPerspectQuad(DibHandle dst, DibHandle src, const double dstQuad[4][2]) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || !dstQuad) return 0;

  return !Failed(
      WarpQuad(ippiWarpPerspectiveQuad_8u_C4R, *to, *from, dstQuad, Quad::Whole(from->size).vertices));
}

int HarfMergeImage(DibHandle dst, DibHandle left, DibHandle right) {
  const auto to = Image32::Of(dst);
  if (!to) return 0;

  // An image that is the destination itself is copied before either half is drawn.
  std::optional<StableSource> saved;
  if (left == dst || right == dst) {
    saved = StableSource::Of(*to, *to);
    if (!saved) return 0;
    if (left == dst) left = saved->copy.get();
    if (right == dst) right = saved->copy.get();
  }

  const auto width = static_cast<float>(to->size.width);
  const auto height = static_cast<float>(to->size.height);
  const auto draw = [&](DibHandle image, float centreX) {
    return DibGetBits(image) &&
           ImageWarpAffineQuad(dst, image, FitIntoHalf(image, width, height, centreX).vertices);
  };
  const bool drewLeft = draw(left, width * 0.25F);
  const bool drewRight = draw(right, (width * 3.0F) * 0.25F);
  return drewLeft && drewRight;
}
