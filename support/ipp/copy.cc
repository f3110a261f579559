// Copies, with and without a border.
#include <algorithm>
#include <cstring>

#include "ipp/kernels.h"
#include "platform/ipp.h"

using namespace telva::ipp;

namespace {

// The pixel is copied bytewise because neither pointer need be aligned for a 32-bit access. A
// count of 0 writes nothing.
void Repeat(const uint8_t* pixel, uint8_t* dst, size_t count) {
  uint32_t value = 0;
  std::memcpy(&value, pixel, kC4);
  for (size_t i = 0; i < count; ++i) std::memcpy(dst + i * kC4, &value, kC4);
}

// The border is `constant` or, if that is null, the source's nearest pixel.
IppStatus CopyWithBorder(ImageArgument src, Rows dst, IppiSize dstSize, IppiPoint at,
                         const uint8_t* constant) {
  if (const IppStatus error = Check({src, {dst, dstSize}})) return error;
  // This also keeps the unsigned border widths below from wrapping round to huge counts.
  if (!LiesWithin({at.x, at.y, src.size.width, src.size.height}, dstSize)) return ippStsSizeErr;

  const size_t left = at.x;
  const size_t width = src.size.width;
  for (int y = 0; y < dstSize.height; ++y) {
    // With at.y 2 and a source of 3 rows, destination rows 0 and 1 take source row 0, rows 2 to 4
    // take 0 to 2, and later ones take row 2.
    const int nearest = std::clamp(y - at.y, 0, src.size.height - 1);
    // The clamp changes the row number only above and below the source, where a constant border
    // fills the full width.
    if (constant && nearest != y - at.y) {
      Repeat(constant, dst[y], dstSize.width);
      continue;
    }
    const uint8_t* row = src.rows[nearest];
    Repeat(constant ? constant : row, dst[y], left);
    std::memmove(dst[y] + left * kC4, row, width * kC4);
    Repeat(constant ? constant : row + (width - 1) * kC4, dst[y] + (left + width) * kC4,
           dstSize.width - left - width);
  }
  return ippStsNoErr;
}

}  // namespace

IppStatus ippiCopy_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size) {
  return CopyRows({{src, srcStep}, size}, {dst, dstStep});
}

IppStatus ippiCopyReplicateBorder_8u_C4R(const uint8_t* src, int srcStep, IppiSize srcSize, uint8_t* dst,
                                         int dstStep, IppiSize dstSize, int topBorder, int leftBorder) {
  return CopyWithBorder({{src, srcStep}, srcSize}, {dst, dstStep}, dstSize, {leftBorder, topBorder}, nullptr);
}

IppStatus ippiCopyConstBorder_8u_C4R(const uint8_t* src, int srcStep, IppiSize srcSize, uint8_t* dst,
                                     int dstStep, IppiSize dstSize, int topBorder, int leftBorder,
                                     const uint8_t value[4]) {
  // CopyWithBorder takes null as the sign to repeat the edge pixels, so without this test a
  // missing colour would silently give the other kind of border.
  if (!value) return ippStsNullPtrErr;
  return CopyWithBorder({{src, srcStep}, srcSize}, {dst, dstStep}, dstSize, {leftBorder, topBorder}, value);
}
