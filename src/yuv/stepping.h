// How the plane kernels walk their source: in fixed point, with 12 fractional bits.
#pragma once

#include <algorithm>

#include "yuv/plane.h"

namespace telva {

constexpr int kOneSample = 1 << 12;
constexpr int kMaxKernelSide = INT_MAX / kOneSample;

inline bool HasRegion(const PlaneDesc* plane, int leastSide) {
  return plane && plane->data && std::min(plane->w, plane->h) >= leastSide &&
         std::max(plane->w, plane->h) <= kMaxKernelSide;
}

// A step is the distance between two outputs, so there must be two.
inline bool CanStep(const PlaneDesc* src, const PlaneDesc* dst) {
  return HasRegion(src, 1) && HasRegion(dst, 2);
}

// Where an output falls: `fraction` of the way from source sample `at` to `next`, both inside the region.
struct Position {
  ptrdiff_t at;
  ptrdiff_t next;
  int fraction;
};

// One direction of the source region. The samples that it gives count from the plane's edge.
class Stepper {
 public:
  static Stepper Across(const PlaneDesc& src, const PlaneDesc& dst) { return {src.x, src.w, dst.w}; }
  static Stepper Down(const PlaneDesc& src, const PlaneDesc& dst) { return {src.y, src.h, dst.h}; }

  ptrdiff_t Last() const { return last_; }

  Position operator[](int output) const {
    const int64_t position = output * step_;
    const ptrdiff_t at = std::min<ptrdiff_t>(first_ + position / kOneSample, last_);
    return {at, std::min(at + 1, last_), static_cast<int>(position % kOneSample)};
  }

 private:
  Stepper(int first, int length, int outputs)
      : first_(first), last_(first_ + length - 1), step_((length - 1) * kOneSample / (outputs - 1)) {}

  ptrdiff_t first_;
  ptrdiff_t last_;
  int64_t step_;
};

// The four source pixels around a position.
struct Neighbours {
  // Each of the three steps truncates.
  uint8_t Bilinear(int channel = 0) const {
    const auto mix = [](int a, int b, int fraction) {
      return (a * (kOneSample - fraction) + b * fraction) / kOneSample;
    };
    return static_cast<uint8_t>(mix(mix(upperLeft[channel], upperRight[channel], fx),
                                    mix(lowerLeft[channel], lowerRight[channel], fx), fy));
  }

  const uint8_t* upperLeft;
  const uint8_t* upperRight;
  const uint8_t* lowerLeft;
  const uint8_t* lowerRight;
  int fx;
  int fy;
};

inline uint8_t* MemoryRow(const PlaneDesc& plane, ptrdiff_t row) { return plane.data + row * plane.pitch; }

}  // namespace telva
