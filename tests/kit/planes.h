// Plain formulas for what happens to 8-bit planes.
#pragma once

#include <algorithm>
#include <cmath>

#include "kit/picture.h"

namespace kit {

// What a new Plane is filled with.
inline constexpr uint8_t kUntouched = 0xEE;

struct Rect {
  // Integer division drops the odd half: {3, 5, 7, 9} becomes {1, 2, 3, 4}.
  Rect Halved() const { return {x / 2, y / 2, w / 2, h / 2}; }

  int x;
  int y;
  int w;
  int h;
};

inline Size Halved(Size size) { return {size.w / 2, size.h / 2}; }

// The data pointer stays null and the pitch 0, for calls that get their planes as separate
// arguments. The overloads for a Plane fill in both.
inline PlaneDesc Describe(Size size, Rect region) {
  return {nullptr, size.w, size.h, 0, 8, region.x, region.y, region.w, region.h};
}
inline PlaneDesc Describe(Size size) { return Describe(size, {0, 0, size.w, size.h}); }

// The descriptor points into the plane's own bytes, so it must not outlive the plane.
inline PlaneDesc Describe(const Plane& plane, Rect region) {
  PlaneDesc desc = Describe(plane.Extent(), region);
  desc.data = plane.Data();
  desc.pitch = plane.Pitch();
  return desc;
}
inline PlaneDesc Describe(const Plane& plane) {
  return Describe(plane, {0, 0, plane.Extent().w, plane.Extent().h});
}

// Compares with a new Plane of the same size, so it suits planes made with the default fill only.
// A write that happens to store 0xEE goes unnoticed.
inline testing::AssertionResult IsUntouched(const Plane& plane) {
  return Matches(plane, Plane(plane.Extent()));
}

// The region must lie within the plane, since reading a Plane checks no bounds.
inline Plane Cropped(const Plane& plane, Rect region) {
  return Plane::FromBytes({region.w, region.h},
                          [&](int x, int y) { return plane(region.x + x, region.y + y); });
}

// An untouched plane but for a patch, which may hang over its edges.
inline Plane Placed(const Plane& patch, Size size, int left, int top) {
  // The test for cover comes before the patch is read, so the patch is never indexed outside
  // itself. A patch 4 wide at left = -1 covers columns 0 to 2 and shows its own columns 1 to 3.
  return Plane::FromBytes(size, [&](int x, int y) {
    const bool covered = x >= left && y >= top && x < left + patch.Extent().w && y < top + patch.Extent().h;
    return covered ? patch(x - left, y - top) : kUntouched;
  });
}

// Width and height change places, and the right column becomes the top row. Of a 3 x 2 plane, the
// 2 x 3 result takes (0, 0) from (2, 0) and (1, 2) from (0, 1).
inline Plane TurnedLeft(const Plane& plane) {
  const Size size = plane.Extent();
  return Plane::FromBytes({size.h, size.w}, [&](int x, int y) { return plane(size.w - 1 - y, x); });
}
inline Plane TurnedRight(const Plane& plane) { return TurnedLeft(TurnedLeft(TurnedLeft(plane))); }

enum class Curve { kNearest, kLinear, kCubic };

// The value at position `p` of a line of samples, which repeats its ends.
template <class Line>
double Interpolated(Curve curve, double p, int length, Line line) {
  // The clamp repeats the ends, and lets the cubic curve ask for i - 1 and i + 2 anywhere. It
  // needs a length of at least 1.
  const auto at = [&](double i) -> double { return line(std::clamp(static_cast<int>(i), 0, length - 1)); };
  if (curve == Curve::kNearest) return at(p);
  // Sample i has its centre at i + 0.5. For p = 2.25, i is 1 and t is 0.75, so a linear result is
  // a quarter of sample 1 and three quarters of sample 2.
  const double i = std::floor(p - 0.5);
  const double t = p - 0.5 - i;
  const double a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
  if (curve == Curve::kLinear) return b + (c - b) * t;
  // A Catmull-Rom spline: it gives b at t = 0 and c at t = 1, but may overshoot between them.
  // Samples 0, 255, 255, 0 give 286.875 at t = 0.5, which is why the result must saturate.
  return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

// Works along the rows first and then down the column, all in double, so that rounding happens
// once, at the end.
inline uint8_t SampleAt(const Plane& plane, Curve curve, double x, double y) {
  return ToByte(Interpolated(curve, y, plane.Extent().h, [&](int row) {
    return Interpolated(curve, x, plane.Extent().w, [&](int column) { return plane(column, row); });
  }));
}

inline Plane Scaled(const Plane& plane, Size size, Curve curve) {
  return Plane::FromBytes(size, [&](int x, int y) {
    // Maps centre to centre. From 4 columns to 2, column 0 lands at 1.0, halfway between the
    // centres of samples 0 and 1, and a linear curve averages them.
    return SampleAt(plane, curve, (x + 0.5) * plane.Extent().w / size.w,
                    (y + 0.5) * plane.Extent().h / size.h);
  });
}

// Whether `dst` is `src` scaled to its size. An interpolated value may round either way.
inline testing::AssertionResult IsScaled(const Plane& dst, const Plane& src, Curve curve) {
  // The nearest curve only copies samples, and equal sizes make t zero everywhere, so neither case
  // leaves anything to round.
  const bool exact = curve == Curve::kNearest || dst.Extent() == src.Extent();
  return Matches(dst, Scaled(src, dst.Extent(), curve), exact ? 0 : 1);
}

// Luma, two chroma planes, and a fourth of luma's size. With padding, each has a pitch of its own.
struct Frame {
  static Frame Blank(Size size, int padding = 0) {
    return {Describe(size),
            {Plane(size, padding), Plane(Halved(size), 2 * padding), Plane(Halved(size), 3 * padding),
             Plane(size, 4 * padding)}};
  }
  // Each plane has its own seed, as the two chroma planes are equal in size and one seed would
  // make them alike.
  static Frame Noise(Size size, int padding = 0) {
    return {Describe(size),
            {Plane::Noise(size, padding, 1), Plane::Noise(Halved(size), 2 * padding, 2),
             Plane::Noise(Halved(size), 3 * padding, 3), Plane::Noise(size, 4 * padding, 4)}};
  }

  // The region is in luma pixels. It replaces the whole descriptor, so an earlier selection is
  // lost.
  void Select(Rect region) { desc = Describe(planes[0].Extent(), region); }
  // A selection of {4, 2, 8, 6} is {2, 1, 4, 3} in planes 1 and 2, and unchanged in planes 0 and
  // 3.
  Rect RegionIn(int plane) const {
    const Rect region{desc.x, desc.y, desc.w, desc.h};
    return plane == 1 || plane == 2 ? region.Halved() : region;
  }
  bool IsBlank() const {
    return std::all_of(planes.begin(), planes.end(),
                       [](const Plane& plane) { return bool{IsUntouched(plane)}; });
  }

  PlaneDesc desc;
  std::array<Plane, 4> planes;
};

// The arguments that stand for a frame, as values that a test can spoil.
struct FrameArguments {
  // Not explicit, so that a Frame can be passed straight to CallWithFrames. It keeps pointers into
  // the frame, which must live longer.
  FrameArguments(const Frame& frame) : desc(&frame.desc) {
    for (size_t i = 0; i < data.size(); ++i) {
      data[i] = frame.planes[i].Data();
      pitch[i] = frame.planes[i].Pitch();
    }
  }

  const PlaneDesc* desc;
  std::array<uint8_t*, 4> data{};
  std::array<int, 4> pitch{};
};

// Passes the first three planes of each frame. Whatever else the function takes, such as a fourth
// plane, must come through `rest`, after both frames.
template <class Function, class... Rest>
int CallWithFrames(Function function, const FrameArguments& s, const FrameArguments& d, Rest... rest) {
  return function(s.desc, s.data[0], s.data[1], s.data[2], s.pitch[0], s.pitch[1], s.pitch[2], d.desc,
                  d.data[0], d.data[1], d.data[2], d.pitch[0], d.pitch[1], d.pitch[2], rest...);
}

}  // namespace kit
