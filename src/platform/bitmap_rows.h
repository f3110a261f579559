// Reading the rows of a bitmap of any depth.
#pragma once

#include "telva/types.h"

namespace telva {

constexpr bool IsBitmapDepth(int bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

// Turns the first `width` pixels of a row into B, G, R, A. Pixels without alpha become opaque. The depth
// must pass IsBitmapDepth, and the palette behind `info` must be of full length.
void ExpandRowTo32(const BITMAPINFO* info, const uint8_t* row, uint8_t* out, size_t width);

}  // namespace telva
