// White balance: one offset for each colour channel, chosen so that some colour becomes gray.
#include <algorithm>
#include <cstdlib>

#include "imageops/failure_log.h"
#include "imageops/image.h"
#include "platform/pixel_runs.h"
#include "telva/tone.h"

using namespace telva;

namespace {

// The mean |Cb| + |Cr| of the near-white pixels from which on a picture has a cast.
constexpr int kLeastCast = 11;

// The offsets that bring a colour B, G, R to its own luma. In ints the luma is truncated first; in
// doubles only the offsets are.
template <class Number>
ColourOffsets OffsetsToGray(const std::array<Number, 3>& colour) {
  const Number luma = (59 * colour[1] + 11 * colour[0] + 30 * colour[2]) / 100;
  const auto offset = [&](size_t c) { return static_cast<int>(luma - colour[c]); };
  return {offset(0), offset(1), offset(2)};
}

bool HasCast(const Image32& image) {
  const ChromaSums sums = SumNearWhiteChroma(image.bits, image.PixelCount());
  return sums.count > 0 && std::abs(sums.cb / sums.count) + std::abs(sums.cr / sums.count) >= kLeastCast;
}

// Takes the world to be gray on average.
int WhiteBalanceEx(DibHandle dst, DibHandle src) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || to->size != from->size) return 0;

  std::array<double, 3> mean{};
  if (!Report(kImageIpp, ippiMean_8u_AC4R(from->bits, from->stride, from->size, mean.data()))) return 0;
  ShiftColours(from->bits, to->bits, from->PixelCount(), OffsetsToGray(mean));
  return 1;
}

}  // namespace

int WhiteBalance(DibHandle dst, DibHandle src, const int reference[3]) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || !reference || to->size != from->size) return 0;

  std::array<int, 3> colour{};
  std::transform(reference, reference + 3, colour.begin(),
                 [](int value) { return std::clamp(value, 0, 255); });
  ShiftColours(from->bits, to->bits, from->PixelCount(), OffsetsToGray(colour));
  return 1;
}

int AutoWhiteBalance(DibHandle dst, DibHandle src) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || to->size != from->size) return 0;

  return HasCast(*from) ? WhiteBalanceEx(dst, src) : !Failed(Copy(*from, *to));
}
