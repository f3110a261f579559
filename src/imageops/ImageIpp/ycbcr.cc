// Conversions between 32-bit pixels and planar YCbCr 4:2:0.
#include <algorithm>

#include "imageops/failure_log.h"
#include "imageops/image.h"
#include "platform/limits.h"
#include "platform/pixel_runs.h"
#include "telva/colour.h"

using namespace telva;

namespace {

// Y, Cb and Cr. Their first row is the picture's top row, so the pixels are walked backwards.
template <class Byte>
struct Planes {
  // Refuses null planes and negative steps before any work, without a log line. A step that is
  // merely too short passes here, and the primitive then refuses it with an error that is logged.
  bool AreGiven() const {
    return data[0] && data[1] && data[2] && std::min({steps[0], steps[1], steps[2]}) >= 0;
  }

  Byte* data[3];
  int steps[3];
};

IppStatus ToPlanes(const Planes<uint8_t>& planes, const uint8_t* bits, int stride, IppiSize size) {
  // With 4 rows of 40 bytes this is bits + 120, and the negative stride then visits offsets 120,
  // 80, 40 and 0. The product is formed in ptrdiff_t, since an int could overflow.
  const uint8_t* topRow = bits + ptrdiff_t{size.height - 1} * stride;
  return ippiBGRToYCbCr420_8u_AC4P3R(topRow, -stride, planes.data, planes.steps, size);
}

// Converted pixels get alpha 255. Of a 5 x 5 picture only 4 x 4 pixels are converted: the right
// column and the bottom row, which is row 0 in memory, keep what `to` held.
IppStatus FromPlanes(const Planes<const uint8_t>& planes, const Image32& to) {
  return ippiYCbCr420ToBGR_8u_P3C4R(planes.data, planes.steps, to.At(0, to.size.height - 1), -to.stride,
                                    to.size, UINT8_MAX);
}

}  // namespace

int RGBToYUV420(uint8_t* pY, int yStep, uint8_t* pU, int uStep, uint8_t* pV, int vStep, DibHandle src) {
  const Planes<uint8_t> planes{{pY, pU, pV}, {yStep, uStep, vStep}};
  const auto from = Image32::Of(src);
  if (!from || !planes.AreGiven()) return 0;

  return Report(kImageIpp, ToPlanes(planes, from->bits, from->stride, from->size));
}

int RGBToYUV420Ex(uint8_t* pY, int yStep, uint8_t* pU, int uStep, uint8_t* pV, int vStep,
                  const BITMAPINFOHEADER* header, const uint8_t* bits) {
  const Planes<uint8_t> planes{{pY, pU, pV}, {yStep, uStep, vStep}};
  if (!header || !bits || header->biBitCount != kPixelBits || !planes.AreGiven()) return 0;

  const IppiSize size{header->biWidth, header->biHeight};
  // A width of 2^29 makes 2^31 bytes, one past the int range, so the check multiplies in 64 bits
  // before the line below does so in int.
  if (!FitsOneBlock(int64_t{size.width} * kPixelBytes, size.height)) return Report(kImageIpp, ippStsSizeErr);
  return Report(kImageIpp, ToPlanes(planes, bits, size.width * kPixelBytes, size));
}

int YUV420ToRGB(DibHandle dst, const uint8_t* pY, int yStep, const uint8_t* pU, int uStep, const uint8_t* pV,
                int vStep) {
  const Planes<const uint8_t> planes{{pY, pU, pV}, {yStep, uStep, vStep}};
  const auto to = Image32::Of(dst);
  if (!to || !planes.AreGiven()) return 0;

  return Report(kImageIpp, FromPlanes(planes, *to));
}

int YUV420ToARGB(DibHandle dst, const uint8_t* pY, int yStep, const uint8_t* pU, int uStep, const uint8_t* pV,
                 int vStep) {
  const Planes<const uint8_t> planes{{pY, pU, pV}, {yStep, uStep, vStep}};
  const auto to = Image32::Of(dst);
  if (!to || !planes.AreGiven()) return 0;

  // The temporary image supplies the black of an odd last row or column, which the conversion leaves out.
  const auto temporary = NewImage::Make(to->size);
  if (!Report(kImageIpp, temporary ? FromPlanes(planes, *temporary) : ippStsNullPtrErr)) return 0;
  Copy(*temporary, *to);
  // Must follow the copy, which brings alpha 0 for the pixels that the conversion left out of the
  // zeroed temporary.
  SetAlpha(to->bits, to->PixelCount(), UINT8_MAX);
  return 1;
}
