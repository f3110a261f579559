// Cropping and mirroring.
#include "imageops/failure_log.h"
#include "imageops/image.h"
#include "telva/geometry.h"

using namespace telva;

namespace {

enum MirrorMode { kLeftRight = 0, kHalfTurn = 2 };

// Any mode but 0 and 2 swaps top and bottom. Reversing a side of one pixel makes the primitive
// fail, so a picture one pixel wide cannot be mirrored left to right.
bool Mirror(const Image32& from, const Image32& to, int mode) {
  const IppiAxis axis = mode == kLeftRight  ? ippAxsVertical
                        : mode == kHalfTurn ? ippAxsBoth
                                            : ippAxsHorizontal;
  return ippiMirror_8u_C4R(from.bits, from.stride, to.bits, to.stride, from.size, axis) == ippStsNoErr;
}

}  // namespace

// `y` counts from the picture's bottom row: y = 0 with height 10 cuts out the lowest ten rows. The
// caller owns the returned image.
DibHandle ippCropRect(DibHandle src, int x, int y, int width, int height) {
  const auto from = Image32::Of(src);
  if (!from) return nullptr;
  if (width < 1 || height < 1) {
    Report(kTelvaIpp, ippStsSizeErr);
    return nullptr;
  }
  const IppiRect rect{x, y, width, height};
  // A rectangle refused here is not trimmed to fit, and nothing is logged.
  if (!LiesWithin(rect, from->size)) return nullptr;

  // An image that cannot be had is the copy's null-pointer error.
  auto result = NewImage::Make(SizeOf(rect));
  if (!Report(kTelvaIpp, result ? Copy(from->Region(rect), *result) : ippStsNullPtrErr)) return nullptr;
  return result->handle.release();
}

DibHandle ippMirror(DibHandle src, int mode) {
  const auto from = Image32::Of(src);
  if (!from) return nullptr;

  auto result = NewImage::Make(from->size);
  return result && Mirror(*from, *result, mode) ? result->handle.release() : nullptr;
}

// `dst` may be `src`, since the primitive works in place.
int ippMirrorEx(DibHandle dst, DibHandle src, int mode) {
  const auto to = Image32::Of(dst);
  const auto from = Image32::Of(src);
  return to && from && to->size == from->size && Mirror(*from, *to, mode);
}
