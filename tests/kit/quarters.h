// Recognising the pictures in data/.
#pragma once

#include "kit/files.h"
#include "kit/picture.h"

namespace kit {

using Quarters = std::array<Pixel, 4>;

inline constexpr Quarters kColours = {
    {{0, 0, 255, 255}, {0, 255, 0, 255}, {255, 0, 0, 255}, {255, 255, 255, 255}}};
inline constexpr int kJpegTolerance = 4;

// Looks at the middle of each quarter of packed 32-bit pixels, and so at their colours and their way up.
inline testing::AssertionResult HasQuarters(const uint8_t* bits, Size size, const Quarters& quarters,
                                            int tolerance) {
  for (int i = 0; i < 4; ++i) {
    const int x = size.w * (i % 2 == 0 ? 1 : 3) / 4;
    const int y = size.h * (i < 2 ? 3 : 1) / 4;
    for (int c = 0; c < 4; ++c) {
      const int byte = bits[(y * size.w + x) * 4 + c];
      if (std::abs(byte - quarters[i][c]) <= tolerance) continue;
      return testing::AssertionFailure() << "Byte " << c << " of quarter " << i << " is " << byte;
    }
  }
  return testing::AssertionSuccess();
}

inline testing::AssertionResult ShowsSample(DibHandle image, Size size, const Quarters& quarters = kColours,
                                            int tolerance = kJpegTolerance) {
  const Size actual{DibGetWidth(image), DibGetHeight(image)};
  if (actual != size || DibGetBitCount(image) != 32)
    return testing::AssertionFailure() << "The size is " << actual;
  return HasQuarters(DibGetBits(image), size, quarters, tolerance);
}

}  // namespace kit
