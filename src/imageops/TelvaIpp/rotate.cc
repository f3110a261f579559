// Turning an image onto a new canvas.
#include <cmath>

#include "imageops/image.h"
#include "telva/geometry.h"

using namespace telva;

DibHandle ippRotate(DibHandle src, double angle) {
  const auto from = Image32::Of(src);
  double bound[2][2] = {};
  if (!from || Failed(ippiGetRotateBound(WholeOf(from->size), bound, angle, 0, 0))) return nullptr;

  // The bound runs between the centres of the corner pixels. A quarter turn needs one pixel more than that to
  // lose nothing; any other canvas is the extent, rounded.
  const double extra = std::fmod(angle, 90) == 0 ? 1 : 0.5;
  const auto [x0, y0] = bound[0];
  const auto [x1, y1] = bound[1];
  auto result = NewImage::Make({static_cast<int>(x1 - x0 + extra), static_cast<int>(y1 - y0 + extra)});
  if (!result) return nullptr;

  const IppStatus status = ippiRotate_8u_C4R(from->bits, from->size, from->stride, WholeOf(from->size),
                                             result->bits, result->stride, WholeOf(result->size), angle, -x0,
                                             -y0, IPPI_INTER_LINEAR | IPPI_SMOOTH_EDGE);
  return Failed(status) ? nullptr : result->handle.release();
}
