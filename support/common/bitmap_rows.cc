/*
 * Expands one bitmap row to four bytes a pixel. Rows of 1, 4 and 8 bits go through the palette,
 * 24-bit rows are widened, and both come out opaque. They share a copy step that reads four bytes
 * per colour, which is why the end of a 24-bit row is handled apart.
 */
#include "platform/bitmap_rows.h"

#include <cstring>

namespace telva {
namespace {

constexpr uint32_t kOpaque = 0xFF000000;

// Reads four bytes, of which the last is dropped.
void CopyOpaque(const uint8_t* colour, uint8_t* out) {
  uint32_t pixel = 0;
  std::memcpy(&pixel, colour, sizeof pixel);
  // In little-endian order this sets the fourth byte: 10 20 30 7F becomes 10 20 30 FF.
  pixel |= kOpaque;
  std::memcpy(out, &pixel, sizeof pixel);
}

// The leftmost pixel of a byte is in its highest bits.
template <size_t kBits>
void ExpandIndexed(const uint8_t* palette, const uint8_t* row, uint8_t* out, size_t width) {
  constexpr size_t kPerByte = 8 / kBits;
  const auto expandByte = [&](size_t first, size_t pixels) {
    const size_t byte = row[first / kPerByte];
    for (size_t i = 0; i < pixels; ++i) {
      // With 4 bits, the byte 0xA3 gives index 10 for the first pixel and 3 for the second.
      const size_t index = byte >> (8 - kBits * (i + 1)) & ((1 << kBits) - 1);
      CopyOpaque(palette + index * sizeof(RGBQUAD), out + (first + i) * 4);
    }
  };
  size_t x = 0;
  for (; x + kPerByte <= width; x += kPerByte) expandByte(x, kPerByte);
  // A last byte that is only partly used: at 1 bit, a width of 10 leaves two pixels in the second
  // byte.
  if (x < width) expandByte(x, width - x);
}

void Expand24(const uint8_t* row, uint8_t* out, size_t width) {
  // The width must be at least 1, or this unsigned value wraps round.
  const size_t last = width - 1;
  for (size_t x = 0; x < last; ++x) CopyOpaque(row + x * 3, out + x * 4);

  // The row may end with its last pixel.
  uint8_t colour[4] = {};
  std::memcpy(colour, row + last * 3, 3);
  CopyOpaque(colour, out + last * 4);
}

}  // namespace

void ExpandRowTo32(const BITMAPINFO* info, const uint8_t* row, uint8_t* out, size_t width) {
  // The palette is looked for right behind a header of the standard size; biSize is not consulted.
  const uint8_t* palette = reinterpret_cast<const uint8_t*>(info) + sizeof(BITMAPINFOHEADER);
  switch (info->bmiHeader.biBitCount) {
    case 1:
      return ExpandIndexed<1>(palette, row, out, width);
    case 4:
      return ExpandIndexed<4>(palette, row, out, width);
    case 8:
      return ExpandIndexed<8>(palette, row, out, width);
    case 24:
      return Expand24(row, out, width);
    default:
      // Any other depth is taken as 32 bits, and its fourth byte is kept as it is.
      std::memcpy(out, row, width * 4);
  }
}

}  // namespace telva
