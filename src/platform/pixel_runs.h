// Fast loops over a run of consecutive 32-bit pixels or mask bytes. They cannot fail, and so have no status.
// Where source and destination have one pixel size, they may be the same run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace telva {

// ---- Colour: bytes 0 to 2. Alpha is copied, or not looked at.

using Curve = std::array<uint8_t, 256>;
void MapColours(const uint8_t* src, uint8_t* dst, size_t count, const Curve& curve);

// Each from -255 to 255. The sums saturate.
using ColourOffsets = std::array<int, 3>;
void ShiftColours(const uint8_t* src, uint8_t* dst, size_t count, const ColourOffsets& offsets);

// How often each level occurs among all three colour bytes.
using Histogram = std::array<uint32_t, 256>;
Histogram CountLevels(const uint8_t* pixels, size_t count);

// Over the pixels with |Cb| < 30, |Cr| < 30 and Y - |Cb| - |Cr| > 180, in full-range YCbCr with byte 0 taken
// as red and each value truncated towards zero.
struct ChromaSums {
  int64_t cb = 0;
  int64_t cr = 0;
  int64_t count = 0;
};
ChromaSums SumNearWhiteChroma(const uint8_t* pixels, size_t count);

// ---- Alpha

void SetAlpha(uint8_t* pixels, size_t count, uint8_t alpha);
void CopyAlpha(const uint8_t* src, uint8_t* dst, size_t count);

// Makes `dst` opaque black wherever the alpha of `src` is 0.
void BlackenTransparent(const uint8_t* src, uint8_t* dst, size_t count);

// ---- Between pixels and bytes

// Each gray byte g becomes the pixel (g, g, g, 255).
void ExpandGray(const uint8_t* gray, uint8_t* dst, size_t count);

using Palette = std::array<uint32_t, 256>;
void LookUpPixels(const uint8_t* indices, uint8_t* dst, size_t count, const Palette& palette);

// Both write 255 for a value above the limit, and 0 for any other.
void MaskAlphaAbove(const uint8_t* pixels, uint8_t* mask, size_t count, uint8_t limit);
void ThresholdMask(uint8_t* mask, size_t count, uint8_t limit);

}  // namespace telva
