/*
 * Builds, chains and inverts plane mappings, and describes a convex quadrangle by its sides. A
 * mapping is a 3 x 3 matrix held as the rows x, y and w, and applying it ends in a division by w.
 * Inverse and SidesOf judge degenerate shapes through Turn, which allows for rounding, and they
 * answer with nothing instead of an unusable result.
 */
#include "ipp/projection.h"

#include <cmath>
#include <numbers>

namespace telva::ipp {
namespace {

// A sum this small beside its terms is only their rounding.
constexpr double kNegligible = 1e-14;

Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
double Cross(Point p, Point q) { return p.x * q.y - p.y * q.x; }

// 1 for a turn to the left, -1 for one to the right, and 0 for none or for one that is not finite.
int Turn(Point p, Point q) {
  const double noise = kNegligible * (std::abs(p.x * q.y) + std::abs(p.y * q.x));
  return (Cross(p, q) > noise) - (Cross(p, q) < -noise);
}

}  // namespace

bool Linear::IsFinite() const { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }

Projection Projection::Rotation(double angle, double xShift, double yShift) {
  const double radians = std::fmod(angle, 360) * std::numbers::pi / 180;
  // The cosine of 90 degrees comes out near 6e-17, and rounding makes it 0. Other angles pass
  // unchanged.
  const auto snap = [&](double value) { return std::fmod(angle, 90) == 0 ? std::round(value) : value; };
  const double c = snap(std::cos(radians));
  const double s = snap(std::sin(radians));
  return {{c, s, xShift}, {-s, c, yShift}};
}

Projection Projection::OntoParallelogram(const Quad& quad) {
  const Point across = quad[1] - quad[0];
  const Point up = quad[2] - quad[1];
  return {{across.x, up.x, quad[0].x}, {across.y, up.y, quad[0].y}};
}

Projection Projection::OntoQuad(const Quad& quad) {
  const auto [p0, p1, p2, p3] = quad;
  const Point skew = (p0 - p1) - (p3 - p2);  // Zero for a parallelogram.
  const double area = Cross(p1 - p2, p3 - p2);
  // g and h solve g (p1 - p2) + h (p3 - p2) = skew, which makes (1, 1) land on p2. Convexity keeps
  // the area from being 0.
  const double g = Cross(skew, p3 - p2) / area;
  const double h = Cross(p1 - p2, skew) / area;
  return {{p1.x - p0.x + g * p1.x, p3.x - p0.x + h * p3.x, p0.x},
          {p1.y - p0.y + g * p1.y, p3.y - p0.y + h * p3.y, p0.y},
          {g, h, 1}};
}

Point Projection::operator()(Point p) const {
  const double scale = w.At(p.x, p.y);
  return {x.At(p.x, p.y) / scale, y.At(p.x, p.y) / scale};
}

Linear Projection::Then(Linear line) const {
  return {line.a * x.a + line.b * y.a + line.c * w.a, line.a * x.b + line.b * y.b + line.c * w.b,
          line.a * x.c + line.b * y.c + line.c * w.c};
}

std::optional<Projection> Projection::Inverse() const {
  const bool isAffine = w.a == 0 && w.b == 0;
  if (isAffine && Turn({x.a, x.b}, {y.a, y.b}) == 0) return std::nullopt;

  Projection inverse{{y.b * w.c - y.c * w.b, x.c * w.b - x.b * w.c, x.b * y.c - x.c * y.b},
                     {y.c * w.a - y.a * w.c, x.a * w.c - x.c * w.a, x.c * y.a - x.a * y.c},
                     {y.a * w.b - y.b * w.a, x.b * w.a - x.a * w.b, x.a * y.b - x.b * y.a}};
  // Expands along the row x, whose cofactors are the first column of the inverse. If this is 0,
  // the divisions below give infinities or NaN, which IsFinite turns away.
  const double determinant = x.a * inverse.x.a + x.b * inverse.y.a + x.c * inverse.w.a;
  for (Linear* row : {&inverse.x, &inverse.y, &inverse.w}) {
    *row = {row->a / determinant, row->b / determinant, row->c / determinant};
    if (!row->IsFinite()) return std::nullopt;
  }
  return inverse;
}

std::optional<std::array<Linear, 4>> SidesOf(const Quad& quad) {
  const auto side = [&](size_t i) { return quad[(i + 1) % 4] - quad[i % 4]; };
  const int turn = Turn(side(0), side(1));

  std::array<Linear, 4> sides{};
  for (size_t i = 0; i < 4; ++i) {
    if (turn == 0 || Turn(side(i), side(i + 1)) != turn) return std::nullopt;
    // The cross product of the side with the way from its start to a point. The turn's sign makes
    // the inside positive for either winding. For the unit square taken from (0, 0) by (1, 0), the
    // first side is the function y.
    sides[i] = {-turn * side(i).y, turn * side(i).x, turn * Cross(quad[i], side(i))};
  }
  return sides;
}

}  // namespace telva::ipp
