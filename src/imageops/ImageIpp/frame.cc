// The outline layer. Its shape is worked out on two byte masks, by box means with thresholds between them.
#include <cstring>

#include "imageops/failure_log.h"
#include "imageops/scratch.h"
#include "platform/pixel_runs.h"
#include "telva/filters.h"

using namespace telva;

namespace {

constexpr uint8_t kMostTransparentAlpha = 50;
constexpr uint8_t kHalfSet = 128;

// Packed rows of one byte a cell, zero when made.
class Mask {
 public:
  explicit Mask(IppiSize size) : size_(size) {
    int unusedStep = 0;
    cells_.reset(ippiMalloc_8u_C1(size.width, size.height, &unusedStep));
    if (cells_) std::memset(cells_.get(), 0, CellCount());
  }

  explicit operator bool() const { return cells_ != nullptr; }
  uint8_t* At(int x, int y) const { return cells_.get() + ptrdiff_t{y} * size_.width + x; }

  // Every cell at least r from the edge becomes the mean of the square of radius r around it in `other`.
  IppStatus Average(const Mask& other, int r) {
    return ippiFilterBox_8u_C1R(other.At(r, r), size_.width, At(r, r), size_.width, Grown(size_, -r),
                                Grown({1, 1}, r), {r, r});
  }

  void KeepAbove(uint8_t limit) { ThresholdMask(cells_.get(), CellCount(), limit); }

 private:
  size_t CellCount() const { return static_cast<size_t>(size_.width) * size_.height; }

  IppiSize size_;
  Owned<uint8_t, ippiFree> cells_;
};

// Grows the shape in `m1` by f, rounds its corners and softens its edge, and leaves the result in `m2`.
bool Outline(Mask& m1, Mask& m2, int f) {
  if (Failed(m2.Average(m1, f))) return false;
  m2.KeepAbove(0);
  if (Failed(m1.Average(m2, f))) return false;
  m1.KeepAbove(kHalfSet);
  return !Failed(m2.Average(m1, 1));
}

// The pixel for each value of the mask.
Palette ShadesOf(const int color[4]) {
  const auto byte = [](int value) { return uint32_t{static_cast<uint8_t>(value)}; };
  Palette shades{};
  for (uint32_t m = 1; m < shades.size(); ++m) {
    const int alpha = static_cast<int>(static_cast<uint32_t>(color[3]) * m) / 255;  // The product may wrap.
    shades[m] = byte(color[0]) | byte(color[1]) << 8 | byte(color[2]) << 16 | byte(alpha) << 24;
  }
  return shades;
}

}  // namespace

int MakeImageFrame(DibHandle dst, DibHandle src, const int color[4], int f) {
  const auto from = Image32::Of(src);
  if (!dst || !from || !color || f < 0) return 0;

  const Replacement result(dst, src);
  const auto to = result.Allocate(Grown(from->size, f));
  if (!to) return 0;
  if (f == 0) return !Failed(Copy(*from, *to)) && !Failed(result.Commit());

  Mask m1(Grown(to->size, f));
  Mask m2(Grown(to->size, f));
  if (!m1 || !m2) return 0;

  for (int y = 0; y < from->size.height; ++y) {
    MaskAlphaAbove(from->At(0, y), m1.At(2 * f, 2 * f + y), from->size.width, kMostTransparentAlpha);
  }
  if (!Outline(m1, m2, f)) {
    LogMessage(kImageIpp, L"ippiFilterMedian_8u_C1R fail");
    return 0;
  }

  const Palette shades = ShadesOf(color);
  for (int y = 0; y < to->size.height; ++y)
    LookUpPixels(m2.At(f, f + y), to->At(0, y), to->size.width, shades);
  return !Failed(result.Commit());
}
