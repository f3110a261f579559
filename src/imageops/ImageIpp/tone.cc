// Tone curves. One curve serves all three colour channels.
#include "telva/tone.h"

#include <algorithm>
#include <cstring>

#include "imageops/failure_log.h"
#include "imageops/image.h"
#include "platform/pixel_runs.h"

using namespace telva;

namespace {

// A level with at most this share of the commonest level's count does not extend the range.
constexpr double kNegligibleShare = 0.005;

// Single precision, step by step: the results depend on where each one rounds.
std::optional<Curve> EqualisingCurve(const Histogram& bins, size_t pixels) {
  const float scale = 1.0F / static_cast<float>(pixels * 3);
  Curve curve{};
  float share = 0;
  for (size_t level = 0; level < curve.size(); ++level) {
    share += static_cast<float>(bins[level]) * scale;
    const float halfAbove = share * 255.0F + 0.5F;
    curve[level] = static_cast<uint8_t>(static_cast<int>(halfAbove));
  }
  return curve;
}

// Nothing if the range is already full, or is a single level.
std::optional<Curve> StretchingCurve(const Histogram& bins, size_t /*pixels*/) {
  const double threshold = *std::max_element(bins.begin(), bins.end()) * kNegligibleShare;
  int low = 0;
  int high = 255;
  while (low < 255 && bins[low] <= threshold) ++low;
  while (high > 0 && bins[high] <= threshold) --high;
  if ((low == 0 && high == 255) || low >= high) return std::nullopt;

  Curve curve{};
  for (int level = 0; level <= 255; ++level) {
    curve[level] = static_cast<uint8_t>(std::clamp((level - low) * 255 / (high - low), 0, 255));
  }
  return curve;
}

int MapByHistogram(DibHandle dst, DibHandle src, decltype(EqualisingCurve) makeCurve) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || to->PixelCount() < from->PixelCount()) return 0;

  const size_t pixels = from->PixelCount();
  if (const auto curve = makeCurve(CountLevels(from->bits, pixels), pixels)) {
    MapColours(from->bits, to->bits, pixels, *curve);
  } else {
    std::memmove(to->bits, from->bits, pixels * kPixelBytes);
  }
  return 1;
}

}  // namespace

int GammaCorrect(DibHandle dst, DibHandle src) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || !to->Holds(from->size)) return 0;

  // The copy brings the alpha, which the curve leaves alone.
  IppStatus status = Copy(*from, *to);
  if (!Failed(status))
    status = ippiGammaFwd_8u_AC4R(from->bits, from->stride, to->bits, to->stride, from->size);
  return Report(kImageIpp, status);
}

int HistEqualization(DibHandle dst, DibHandle src) { return MapByHistogram(dst, src, EqualisingCurve); }

int HistogramStretch(DibHandle dst, DibHandle src) { return MapByHistogram(dst, src, StretchingCurve); }
