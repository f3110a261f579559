// Conversions between RGB and HLS, HSV and gray.
#include "telva/colour.h"

#include "imageops/failure_log.h"
#include "imageops/image.h"
#include "platform/limits.h"
#include "platform/pixel_runs.h"

using namespace telva;

namespace {

using Conversion = IppStatus(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);

// What the destination holds wherever the conversion does not write: in alpha, and beyond the source.
enum class Background { kKept, kOpaqueBlack };

int Convert(LogSite site, DibHandle dst, DibHandle src, Conversion convert, Background background) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || !to->Holds(from->size)) return 0;

  if (background == Background::kOpaqueBlack) {
    // In place, a fill would erase the colours that are about to be converted.
    if (dst == src) {
      SetAlpha(to->bits, to->PixelCount(), UINT8_MAX);
    } else {
      DibFill(dst, kOpaqueBlack);
    }
  }
  return Report(site, convert(from->bits, from->stride, to->bits, to->stride, from->size));
}

}  // namespace

int RGBToHLS(DibHandle dst, DibHandle src) {
  return Convert(kImageIpp, dst, src, ippiBGRToHLS_8u_AC4R, Background::kKept);
}

int HLSToRGB(DibHandle dst, DibHandle src) {
  return Convert(kImageIpp, dst, src, ippiHLSToRGB_8u_AC4R, Background::kKept);
}

int RGBToHSV(DibHandle dst, DibHandle src) {
  return Convert(kImageIpp, dst, src, ippiRGBToHSV_8u_AC4R, Background::kOpaqueBlack);
}

int HSVToRGB(DibHandle dst, DibHandle src) {
  return Convert(kImageIpp, dst, src, ippiHSVToRGB_8u_AC4R, Background::kOpaqueBlack);
}

DibHandle RGBToGray(DibHandle src) {
  const auto from = Image32::Of(src);
  if (!from) return nullptr;

  // The plane is written packed, so that it can be read as one run. A null plane is the conversion's error.
  const auto [width, height] = from->size;
  int unusedStep = 0;
  const Owned<uint8_t, ippiFree> plane(ippiMalloc_8u_C1(width, height, &unusedStep));
  if (!Report(kImageIpp, ippiRGBToGray_8u_AC4C1R(from->bits, from->stride, plane.get(), width, from->size))) {
    return nullptr;
  }

  auto result = NewImage::Make(from->size);
  if (!result) return nullptr;
  ExpandGray(plane.get(), result->bits, result->PixelCount());
  return result->handle.release();
}

int RGB32ToGrayEx(uint8_t* gray, const uint8_t* bgra, int w, int h) {
  if (!gray || !bgra) return 0;
  if (!FitsOneBlock(int64_t{w} * kPixelBytes, h)) return Report(kImageIpp, ippStsSizeErr);

  return Report(kImageIpp, ippiRGBToGray_8u_AC4C1R(bgra, w * kPixelBytes, gray, w, {w, h}));
}
