/*
 * Works on runs of pixels that lie without a gap, mostly by handing them to the kernels that
 * Active() gives. Counting levels and looking up a palette are plain loops here instead. The
 * buffers must have room for the whole count.
 */
#include <algorithm>
#include <cstring>
#include <functional>

#include "ipp/kernels.h"
#include "platform/pixel_runs.h"

namespace telva {

using ipp::Active;
using ipp::kC4;

// The curve's steps are built anew on each call, so one long run costs less than many short ones.
void MapColours(const uint8_t* src, uint8_t* dst, size_t count, const Curve& curve) {
  Active().tone.mapColours(src, src, dst, count, ipp::CurveSteps(curve));
}

void ShiftColours(const uint8_t* src, uint8_t* dst, size_t count, const ColourOffsets& offsets) {
  Active().tone.shiftColours(src, dst, count, offsets);
}

// No vector instruction counts. Neighbouring bytes often have one level, and each count of a bin waits for
// the last, so the six colour bytes of two pixels go to six histograms.
Histogram CountLevels(const uint8_t* pixels, size_t count) {
  std::array<Histogram, 6> parts{};
  const auto countPixel = [&](size_t i, size_t firstPart) {
    for (size_t c = 0; c < 3; ++c) ++parts[firstPart + c][pixels[i * kC4 + c]];
  };
  // Testing i + 1 against count, rather than i against count - 1, keeps a count of 0 from wrapping
  // round.
  for (size_t i = 0; i + 1 < count; i += 2) {
    countPixel(i, 0);
    countPixel(i + 1, 3);
  }
  if (count % 2 != 0) countPixel(count - 1, 0);

  // All three colours share one histogram, so its bins add up to 3 * count.
  Histogram total{};
  for (const Histogram& part : parts)
    std::transform(part.begin(), part.end(), total.begin(), total.begin(), std::plus());
  return total;
}

ChromaSums SumNearWhiteChroma(const uint8_t* pixels, size_t count) {
  ChromaSums sums;
  // Each piece adds to the same sums, and the last is whatever is left, so 0 pixels make no call.
  for (size_t done = 0; done < count; done += ipp::kMaxChromaRun) {
    Active().tone.addNearWhiteChroma(pixels + done * kC4, std::min(count - done, ipp::kMaxChromaRun), sums);
  }
  return sums;
}

void SetAlpha(uint8_t* pixels, size_t count, uint8_t alpha) { Active().runs.setAlpha(pixels, count, alpha); }

void CopyAlpha(const uint8_t* src, uint8_t* dst, size_t count) { Active().runs.copyAlpha(src, dst, count); }

void BlackenTransparent(const uint8_t* src, uint8_t* dst, size_t count) {
  Active().runs.blackenTransparent(src, dst, count);
}

void ExpandGray(const uint8_t* gray, uint8_t* dst, size_t count) {
  Active().runs.expandGray(gray, dst, count);
}

// Plain loads beat a vector gather.
void LookUpPixels(const uint8_t* indices, uint8_t* dst, size_t count, const Palette& palette) {
  // An index can be any byte, so the palette needs 256 entries. The memcpy lets dst have any
  // alignment.
  for (size_t i = 0; i < count; ++i) std::memcpy(dst + i * kC4, &palette[indices[i]], kC4);
}

void MaskAlphaAbove(const uint8_t* pixels, uint8_t* mask, size_t count, uint8_t limit) {
  Active().runs.maskAlphaAbove(pixels, mask, count, limit);
}

void ThresholdMask(uint8_t* mask, size_t count, uint8_t limit) {
  Active().runs.thresholdMask(mask, count, limit);
}

}  // namespace telva
