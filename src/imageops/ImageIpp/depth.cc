// Conversion of any depth to 32 bits.
#include "imageops/image.h"
#include "platform/bitmap_rows.h"
#include "telva/colour.h"

using namespace telva;

DibHandle ConvertImgTo32B(DibHandle src) {
  constexpr int kWidthMultiple = 4;

  if (!src || !DibGetBits(src) || !IsBitmapDepth(DibGetBitCount(src))) return nullptr;
  auto result = NewImage::Make({DibGetWidth(src) / kWidthMultiple * kWidthMultiple, DibGetHeight(src)});
  if (!result) return nullptr;

  const BITMAPINFO* info = DibGetInfo(src);
  const uint8_t* bits = DibGetBits(src);
  const ptrdiff_t stride = DibGetStride(src);
  for (int y = 0; y < result->size.height; ++y) {
    ExpandRowTo32(info, bits + y * stride, result->At(0, y), result->size.width);
  }
  return result->handle.release();
}
