// The plane geometry of the warps.
#pragma once

#include <array>
#include <optional>

namespace telva::ipp {

struct Point {
  double x;
  double y;
};

using Quad = std::array<Point, 4>;

// The function a x + b y + c.
struct Linear {
  double At(double x, double y) const { return a * x + b * y + c; }
  bool IsFinite() const;
  bool operator==(const Linear&) const = default;

  double a;
  double b;
  double c;
};

// Takes a point to (x / w, y / w).
struct Projection {
  // In degrees, and exact at the multiples of 90.
  static Projection Rotation(double angle, double xShift, double yShift);

  // From the unit square: the affine mapping onto the first three vertices, or the perspective one onto all
  // four. The quadrangle must be convex.
  static Projection OntoParallelogram(const Quad& quad);
  static Projection OntoQuad(const Quad& quad);

  Point operator()(Point p) const;

  // The function that `line` becomes when this projection comes before it, times w.
  Linear Then(Linear line) const;
  Projection Then(const Projection& next) const { return {Then(next.x), Then(next.y), Then(next.w)}; }

  // Nothing if it is singular, or not finite.
  std::optional<Projection> Inverse() const;

  Linear x;
  Linear y;
  Linear w = {0, 0, 1};
};

// The four sides, each positive on the inside. Nothing unless the quadrangle is finite and strictly convex.
std::optional<std::array<Linear, 4>> SidesOf(const Quad& quad);

}  // namespace telva::ipp
