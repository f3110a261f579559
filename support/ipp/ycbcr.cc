// Between 32-bit pixels and planar YCbCr 4:2:0.
#include "ipp/kernels.h"
#include "platform/ipp.h"

using namespace telva::ipp;

namespace {

// Checks the part of the images that whole blocks cover.
IppStatus CheckBlocks(ConstRows pixels, const uint8_t* const planes[3], const int steps[3], IppiSize size) {
  if (!planes || !steps) return ippStsNullPtrErr;
  const IppiSize blocks{size.width / 2, size.height / 2};
  const IppiSize even{blocks.width * 2, blocks.height * 2};
  return Check({{pixels, even},
                {{planes[0], steps[0]}, even, kC1},
                {{planes[1], steps[1]}, blocks, kC1},
                {{planes[2], steps[2]}, blocks, kC1}});
}

IppStatus WarnIfOdd(IppiSize size) {
  return size.width % 2 != 0 || size.height % 2 != 0 ? ippStsDoubleSize : ippStsNoErr;
}

}  // namespace

IppStatus ippiBGRToYCbCr420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                      const int dstStep[3], IppiSize size) {
  const ConstRows pixels{src, srcStep};
  if (const IppStatus error = CheckBlocks(pixels, dst, dstStep, size)) return error;

  const Rows luma{dst[0], dstStep[0]}, cb{dst[1], dstStep[1]}, cr{dst[2], dstStep[2]};
  const auto convert = Active().ycbcr.toPlanes;
  for (ptrdiff_t y = 0; y < size.height / 2; ++y) {
    convert(pixels.From(0, 2 * y, kC4), luma.From(0, 2 * y, kC1), cb[y], cr[y], size.width / 2);
  }
  return WarnIfOdd(size);
}

IppStatus ippiYCbCr420ToBGR_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                                     int dstStep, IppiSize size, uint8_t alpha) {
  const Rows pixels{dst, dstStep};
  const IppStatus error = CheckBlocks(pixels, src, srcStep, size);
  // A single row or column has no whole block, which in this direction is only a warning.
  if (error == ippStsSizeErr && size.width > 0 && size.height > 0) return ippStsDoubleSize;
  if (error) return error;

  const ConstRows luma{src[0], srcStep[0]}, cb{src[1], srcStep[1]}, cr{src[2], srcStep[2]};
  const auto convert = Active().ycbcr.fromPlanes;
  for (ptrdiff_t y = 0; y < size.height / 2; ++y) {
    convert(luma.From(0, 2 * y, kC1), cb[y], cr[y], pixels.From(0, 2 * y, kC4), size.width / 2, alpha);
  }
  return WarnIfOdd(size);
}
