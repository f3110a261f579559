// Box blurs that spill beyond the source, into a destination grown by the radius.
#include "imageops/failure_log.h"
#include "imageops/scratch.h"
#include "telva/filters.h"

using namespace telva;

namespace {

constexpr uint8_t kTransparentBlack[kPixelBytes] = {};

// Blurs into `to` a picture that lies `margin` pixels inside its edges and is zero beyond its own.
IppStatus BlurAmongZeros(const Image32& to, const Image32& picture, int margin, int r) {
  const auto canvas = Canvas::Make(Grown(to.size, r));
  if (!canvas) return ippStsErr;

  const IppStatus status =
      ippiCopyConstBorder_8u_C4R(picture.bits, picture.stride, picture.size, canvas->bits, canvas->stride,
                                 canvas->size, r + margin, r + margin, kTransparentBlack);
  if (Failed(status)) return status;
  return ippiFilterBox_8u_C4R(canvas->At(r, r), canvas->stride, to.bits, to.stride, to.size, Grown({1, 1}, r),
                              {r, r});
}

IppStatus BlurRepeatingEdges(const Image32& to, const Image32& from, int r) {
  const IppStatus status =
      ippiCopyReplicateBorder_8u_C4R(from.bits, from.stride, from.size, to.bits, to.stride, to.size, r, r);
  return Failed(status) ? status : BlurAmongZeros(to, to, 0, r);
}

IppStatus BlurTransparentEdges(const Image32& to, const Image32& from, int r) {
  return BlurAmongZeros(to, from, r, r);
}

int Blur(LogSite site, DibHandle dst, DibHandle src, int r, decltype(BlurRepeatingEdges) blur) {
  const auto from = Image32::Of(src);
  if (!dst || !from) return 0;

  const Replacement result(dst, src);
  const auto to = result.Allocate(Grown(from->size, r));
  const IppStatus status = to ? blur(*to, *from, r) : ippStsErr;
  return Report(site, Failed(status) ? status : result.Commit());
}

}  // namespace

int BlurImage(DibHandle dst, DibHandle src, int r) {
  return Blur(kImageIpp, dst, src, r, BlurRepeatingEdges);
}

int BlurImageEx(DibHandle dst, DibHandle src, int r) {
  return Blur(kImageIpp, dst, src, r, BlurTransparentEdges);
}
