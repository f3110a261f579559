// The warps. Each works out the mapping back from the destination, and one routine draws them all.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "ipp/kernels.h"
#include "ipp/mirror.h"
#include "ipp/projection.h"
#include "ipp/transpose.h"
#include "platform/ipp.h"
#include "platform/limits.h"

using namespace telva::ipp;

namespace {

// Coverage this close to 0 or 1 changes no byte.
constexpr double kInvisible = 1.0 / 512;

struct Images {
  IppStatus Fault(int interpolation) const {
    if (const IppStatus error = Check({{src, srcSize}, {src, SizeOf(srcRect)}, {dst, SizeOf(dstRect)}}))
      return error;
    if (!LiesWithin(srcRect, srcSize) || !LiesWithin(dstRect, {INT_MAX, INT_MAX})) return ippStsSizeErr;
    if (!telva::FitsOneBlock(std::abs(src.step), srcSize.height)) return ippStsSizeErr;
    return interpolation == (IPPI_INTER_LINEAR | IPPI_SMOOTH_EDGE) ? ippStsNoErr : ippStsInterpolationErr;
  }

  ConstRows Source() const { return src.From(srcRect.x, srcRect.y, kC4); }

  ConstRows src;
  IppiSize srcSize;
  IppiRect srcRect;
  Rows dst;
  IppiRect dstRect;
};

struct Span {
  int begin;
  int end;
};

// The convex area of the destination that is drawn. Each of its sides gives how much of a pixel it leaves
// covered, from 0 to 1 across the width of one pixel.
class Outline {
 public:
  explicit Outline(const Projection& back) : back_(back) {}

  // A source of W pixels covers 0 <= x < W. So a side that faces the origin holds the pixels on it and fades
  // outside them, while one that faces away has faded by the time it is reached. False if it overflows.
  bool Add(Linear sourceSide) {
    const double lead =
        0.5 + 0.5 * (sourceSide.a + sourceSide.b) / (std::abs(sourceSide.a) + std::abs(sourceSide.b));
    const Linear side = back_.Then(sourceSide);
    const double slope = std::hypot(side.a, side.b);
    const Edge edge = slope == 0 ? Edge{{0, 0, side.c >= 0 ? 1.0 : 0.0}, 0}
                                 : Edge{{side.a / slope, side.b / slope, side.c / slope}, lead};
    sides_[count_++] = {edge.distance.a, edge.distance.b, edge.distance.c + edge.lead};
    for (size_t i = 0; i < edgeCount_; ++i) LimitBetween(edge, edges_[i]);
    edges_[edgeCount_++] = edge;
    return edge.distance.IsFinite();
  }

  double Coverage(int x, int y) const {
    double least = 1;
    for (const Linear& side : Sides()) least = std::min(least, side.At(x, y));
    return std::max(least, 0.0);
  }

  // The pixels among `limits` of row y that are covered at least so much.
  Span Covered(int y, double least, Span limits) const {
    double begin = limits.begin;
    double end = limits.end;
    for (const Linear& side : Sides()) {
      const double lacking = least - side.At(0, y);
      if (side.a > 0) begin = std::max(begin, std::ceil(lacking / side.a));
      if (side.a < 0) end = std::min(end, std::floor(lacking / side.a) + 1);
      if (side.a == 0 && lacking > 0) end = limits.begin;
    }
    return begin < end ? Span{static_cast<int>(begin), static_cast<int>(end)} : Span{limits.end, limits.end};
  }

 private:
  static constexpr size_t kMaxEdges = 8;

  struct Edge {
    Linear distance;  // In pixels, and positive on the inside.
    double lead;      // The coverage on the edge itself.
  };

  std::span<const Linear> Sides() const { return {sides_.data(), count_}; }

  // Two edges that face each other cover a pixel no more than the room between them, which acts as one more
  // side. It fades a thin picture, and ends a sharp corner, whose fades would meet far beyond the vertex.
  void LimitBetween(const Edge& first, const Edge& second) {
    constexpr double kFacing = -1.0 / 3;  // At a corner blunter than this the fades meet within 1.8 pixels.
    const Linear& p = first.distance;
    const Linear& q = second.distance;
    if (p.a * q.a + p.b * q.b > kFacing) return;

    // Edges that both hold their pixels hold the vertex too, and reach as far beyond it as at a right angle.
    const double reach = std::numbers::sqrt2 * std::max(first.lead + second.lead - 1, 0.0);
    const Linear room{p.a + q.a, p.b + q.b, p.c + q.c};
    sides_[count_++] = {room.a, room.b, room.c + reach * std::hypot(room.a, room.b)};
  }

  Projection back_;
  std::array<Edge, kMaxEdges> edges_{};
  size_t edgeCount_ = 0;
  std::array<Linear, (kMaxEdges + 1) * kMaxEdges / 2> sides_{};  // One for each edge and each pair of edges.
  size_t count_ = 0;
};

// Draws the source through `back`, as far as it also lies inside `clip`.
IppStatus Draw(const Images& images, const Projection& back, std::span<const Linear> clip = {}) {
  const IppiRect rect = images.srcRect;
  const Linear bounds[] = {{1, 0, -1.0 * rect.x},
                           {-1, 0, 1.0 * rect.x + rect.width},
                           {0, 1, -1.0 * rect.y},
                           {0, -1, 1.0 * rect.y + rect.height}};
  Outline outline(back);
  for (const Linear& bound : bounds) {
    if (!outline.Add(bound)) return ippStsCoeffErr;
  }
  for (const Linear& side : clip) {
    // The whole source's quadrangle only repeats the bounds, and every side costs time in each row.
    const double scale = std::abs(side.a) + std::abs(side.b);
    if (std::ranges::count(bounds, Linear{side.a / scale, side.b / scale, side.c / scale}) > 0) continue;
    if (!outline.Add(side)) return ippStsCoeffErr;
  }

  const Projection intoRect{back.Then(bounds[0]), back.Then(bounds[2]), back.w};
  const auto sample = [&](Span span, int y, uint8_t* out) {
    Active().warp.sampleRow(images.Source(), SizeOf(rect), intoRect, {span.begin, y}, out,
                            span.end - span.begin);
  };
  const auto blendEdge = [&](Span span, int y) {
    constexpr int kStretch = 64;
    uint8_t drawn[kStretch][kC4];
    for (int x = span.begin; x < span.end; ++x) {
      const int i = (x - span.begin) % kStretch;
      if (i == 0) sample({x, x + std::min(kStretch, span.end - x)}, y, drawn[0]);
      // NOLINTNEXTLINE(bugprone-incorrect-roundings): the coverage is never negative.
      const int share = static_cast<int>(outline.Coverage(x, y) * 256 + 0.5);
      uint8_t* old = images.dst[y] + x * kC4;
      for (size_t c = 0; c < kC4; ++c)
        old[c] = static_cast<uint8_t>((drawn[i][c] * share + old[c] * (256 - share) + 128) >> 8);
    }
  };

  bool drewAny = false;
  const IppiRect target = images.dstRect;
  for (int y = target.y; y < target.y + target.height; ++y) {
    const Span touched = outline.Covered(y, kInvisible, {target.x, target.x + target.width});
    const Span full = outline.Covered(y, 1 - kInvisible, touched);
    blendEdge({touched.begin, full.begin}, y);
    sample(full, y, images.dst[y] + full.begin * kC4);
    blendEdge({full.end, touched.end}, y);
    drewAny |= touched.begin < touched.end;
  }
  return drewAny ? ippStsNoErr : ippStsWrongIntersectQuad;
}

IppStatus DrawForward(const Images& images, const Projection& forward) {
  const auto back = forward.Inverse();
  return back ? Draw(images, *back) : ippStsCoeffErr;
}

Quad QuadOf(const double vertices[4][2]) {
  Quad quad{};
  for (size_t i = 0; i < quad.size(); ++i) quad[i] = {vertices[i][0], vertices[i][1]};
  return quad;
}

// `fit` gives the mapping from the unit square onto either quadrangle.
IppStatus DrawQuad(const Images& images, const double srcQuad[4][2], const double dstQuad[4][2],
                   int interpolation, Projection (*fit)(const Quad&)) {
  if (!srcQuad || !dstQuad) return ippStsNullPtrErr;
  if (const IppStatus error = images.Fault(interpolation)) return error;
  const Quad from = QuadOf(srcQuad);
  const Quad to = QuadOf(dstQuad);
  const auto clip = SidesOf(from);
  const auto ontoSquare = SidesOf(to) ? fit(to).Inverse() : std::nullopt;
  if (!clip || !ontoSquare) return ippStsQuadErr;

  const Projection back = ontoSquare->Then(fit(from));
  if (const IppStatus status = Draw(images, back, *clip)) return status;
  const Point fourth = back(to[3]);
  return std::hypot(fourth.x - from[3].x, fourth.y - from[3].y) < kInvisible ? ippStsNoErr
                                                                             : ippStsAffineQuadChanged;
}

// The least and the greatest coordinates of the corner pixels.
std::pair<Point, Point> BoundOf(IppiRect rect, const Projection& mapping) {
  Point least{HUGE_VAL, HUGE_VAL};
  Point greatest{-HUGE_VAL, -HUGE_VAL};
  for (const double x : {0.0, rect.width - 1.0}) {
    for (const double y : {0.0, rect.height - 1.0}) {
      const Point p = mapping({rect.x + x, rect.y + y});
      least = {std::min(least.x, p.x), std::min(least.y, p.y)};
      greatest = {std::max(greatest.x, p.x), std::max(greatest.y, p.y)};
    }
  }
  return {least, greatest};
}

// Quarter turns that fill the destination exactly only move pixels, which is much faster than sampling them.
bool MovePixels(const Images& images, const Projection& turn) {
  const auto [least, greatest] = BoundOf(images.srcRect, turn);
  const IppiRect target = images.dstRect;
  if (turn.x.a * turn.x.b != 0 || least.x != target.x || least.y != target.y ||
      greatest.x - least.x + 1 != target.width || greatest.y - least.y + 1 != target.height) {
    return false;
  }

  const IppiSize size = SizeOf(images.srcRect);
  const ConstRows from = images.Source();
  const Rows to = images.dst.From(target.x, target.y, kC4);
  if (turn.x.a > 0) CopyRows({from, size}, to);
  if (turn.x.a < 0) ReverseColumns(from.Reversed(size.height), to, size);
  if (turn.x.b > 0) Transpose(from, to.Reversed(target.height), size, kC4);
  if (turn.x.b < 0) Transpose(from.Reversed(size.height), to, size, kC4);
  return true;
}

}  // namespace

IppStatus ippiWarpAffine_8u_C4R(const uint8_t* src, IppiSize srcSize, int srcStep, IppiRect srcRect,
                                uint8_t* dst, int dstStep, IppiRect dstRect, const double coefficients[2][3],
                                int interpolation) {
  const Images images{{src, srcStep}, srcSize, srcRect, {dst, dstStep}, dstRect};
  if (!coefficients) return ippStsNullPtrErr;
  if (const IppStatus error = images.Fault(interpolation)) return error;

  const auto row = [&](size_t i) {
    return Linear{coefficients[i][0], coefficients[i][1], coefficients[i][2]};
  };
  return DrawForward(images, {row(0), row(1)});
}

IppStatus ippiWarpAffineQuad_8u_C4R(const uint8_t* src, IppiSize srcSize, int srcStep, IppiRect srcRect,
                                    const double srcQuad[4][2], uint8_t* dst, int dstStep, IppiRect dstRect,
                                    const double dstQuad[4][2], int interpolation) {
  return DrawQuad({{src, srcStep}, srcSize, srcRect, {dst, dstStep}, dstRect}, srcQuad, dstQuad,
                  interpolation, Projection::OntoParallelogram);
}

IppStatus ippiWarpPerspectiveQuad_8u_C4R(const uint8_t* src, IppiSize srcSize, int srcStep, IppiRect srcRect,
                                         const double srcQuad[4][2], uint8_t* dst, int dstStep,
                                         IppiRect dstRect, const double dstQuad[4][2], int interpolation) {
  return DrawQuad({{src, srcStep}, srcSize, srcRect, {dst, dstStep}, dstRect}, srcQuad, dstQuad,
                  interpolation, Projection::OntoQuad);
}

IppStatus ippiRotate_8u_C4R(const uint8_t* src, IppiSize srcSize, int srcStep, IppiRect srcRect, uint8_t* dst,
                            int dstStep, IppiRect dstRect, double angle, double xShift, double yShift,
                            int interpolation) {
  const Images images{{src, srcStep}, srcSize, srcRect, {dst, dstStep}, dstRect};
  if (const IppStatus error = images.Fault(interpolation)) return error;

  const Projection turn = Projection::Rotation(angle, xShift, yShift);
  return MovePixels(images, turn) ? ippStsNoErr : DrawForward(images, turn);
}

IppStatus ippiGetRotateBound(IppiRect srcRect, double bound[2][2], double angle, double xShift,
                             double yShift) {
  if (!bound) return ippStsNullPtrErr;
  if (srcRect.width < 1 || srcRect.height < 1) return ippStsSizeErr;
  const Projection turn = Projection::Rotation(angle, xShift, yShift);
  if (!turn.Inverse()) return ippStsCoeffErr;

  const auto [least, greatest] = BoundOf(srcRect, turn);
  bound[0][0] = least.x;
  bound[0][1] = least.y;
  bound[1][0] = greatest.x;
  bound[1][1] = greatest.y;
  return ippStsNoErr;
}
