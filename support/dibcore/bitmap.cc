/*
 * Allocates bitmaps with a header to match, and fills them with one value. A refused size or a
 * failed allocation returns an empty bitmap, whose header is still all zero because it is written
 * only once the memory is there. Fill builds the first row and copies it to the others.
 */
#include "dibcore/bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/bitmap_rows.h"
#include "platform/limits.h"

namespace telva {

Bitmap Bitmap::Make(int64_t width, int64_t height, int bitCount, Contents contents) {
  if (!IsBitmapDepth(bitCount) || width < 1) return {};
  // Rows are padded to 32 bits: 5 pixels of 24 bits are 120 bits, rounded up to 128, or 16 bytes.
  const int64_t stride = RoundUp(width * bitCount, 32) / 8;
  if (!FitsOneBlock(stride, height)) return {};

  Bitmap bitmap;
  bitmap.bits_ = MakeBlock<uint8_t>(stride * height, contents);
  if (!bitmap) return {};

  bitmap.stride_ = static_cast<int>(stride);
  BITMAPINFOHEADER& header = bitmap.info_.header;
  header.biSize = sizeof header;
  header.biWidth = static_cast<int32_t>(width);
  header.biHeight = static_cast<int32_t>(height);
  header.biPlanes = 1;
  header.biBitCount = static_cast<uint16_t>(bitCount);
  header.biSizeImage = static_cast<uint32_t>(stride * height);
  header.biClrUsed = bitCount <= 8 ? 1 << bitCount : 0;
  return bitmap;
}

Bitmap Bitmap::ForDecoding(int64_t width, int64_t height) {
  return IsAllowedFileSize(width, height) ? Make(width, height, 32, Contents::kAny) : Bitmap();
}

// The bitmap must not be empty: its depth of 0 would make the index mask 0, and that is a divisor.
void Bitmap::Fill(uint32_t value) {
  const size_t stride = stride_;
  if (BitCount() <= 8) {
    const uint32_t indexMask = (1 << BitCount()) - 1;
    // Repeats the index across the byte: at 4 bits, 5 * (255 / 15) is 0x55.
    std::memset(Bits(), static_cast<int>((value & indexMask) * (UINT8_MAX / indexMask)), stride);
  } else {
    // Each copy doubles the stretch of the first row that is filled.
    const size_t pixelBytes = BitCount() / 8;
    const size_t rowBytes = pixelBytes * Width();
    std::memcpy(Bits(), &value, pixelBytes);
    // For a row of 20 bytes and 4-byte pixels, `done` runs 4, 8, 16, and the last copy is cut to 4
    // bytes.
    for (size_t done = pixelBytes; done < rowBytes; done *= 2) {
      std::memcpy(Bits() + done, Bits(), std::min(done, rowBytes - done));
    }
  }
  for (size_t offset = stride; offset < ByteCount(); offset += stride) {
    std::memcpy(Bits() + offset, Bits(), stride);
  }
}

}  // namespace telva
