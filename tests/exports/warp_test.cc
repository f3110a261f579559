/*
 * Draws pictures through mappings and compares the result with pixels computed here by plain
 * arithmetic. For general mappings a test hands ExpectWarp a function from a drawn pixel back to
 * its place in the source, and ExpectWarp samples there with Bilinear, allowing a difference of 1.
 * Where whole pixels move, the tests build the expected picture by cropping or reindexing and
 * allow no difference. The drawing calls return 1 on success, so some tests add up several
 * results, while expected failures are chained with ||.
 */
#include <cmath>
#include <numbers>

#include "kit/picture.h"

using namespace kit;

namespace {

using Point = std::array<double, 2>;

// Takes a point in pixel indices: (2.25, 3.5) weighs columns 2 and 3 by 0.75 and 0.25, and rows 3
// and 4 by half each. Clamped is needed because x + 1 lies outside the picture at the last column.
// std::floor, unlike a bare cast, keeps the weights within 0 to 1 for negative coordinates.
Pixel Bilinear(const Picture& src, Point p) {
  const int x = static_cast<int>(std::floor(p[0]));
  const int y = static_cast<int>(std::floor(p[1]));
  Pixel pixel{};
  for (int c = 0; c < 4; ++c) {
    const auto row = [&](int j) {
      return std::lerp(1.0 * src.Clamped(x, j)[c], 1.0 * src.Clamped(x + 1, j)[c], p[0] - x);
    };
    pixel[c] = ToByte(std::lerp(row(y), row(y + 1), p[1] - y));
  }
  return pixel;
}

// Pixels that `back` takes well inside the source must be sampled there, and those well outside left as they
// were. What lies between is the blended edge.
void ExpectWarp(const Picture& dst, const Picture& old, const Picture& src,
                const std::function<Point(double, double)>& back) {
  const auto inside = [&](Point p) {
    return p[0] >= 0 && p[1] >= 0 && p[0] <= src.Width() && p[1] <= src.Height();
  };
  int sampled = 0;
  const Picture expected = Picture::FromPixels(dst.Extent(), [&](int x, int y) {
    int around = 0;
    // The 5 by 5 grid reaches 1.5 pixels each way in steps of 0.75. If only some of its points
    // fall inside, `dst` is compared with itself, so an edge pixel passes whatever it holds.
    for (int i = 0; i < 25; ++i) around += inside(back(x + (i % 5 - 2) * 0.75, y + (i / 5 - 2) * 0.75));
    sampled += around == 25;
    return around == 25 ? Bilinear(src, back(x, y)) : around == 0 ? old(x, y) : dst(x, y);
  });
  // Without this, a mapping that misses the picture altogether would pass on an untouched `dst`.
  EXPECT_GT(sampled, 0);
  EXPECT_TRUE(Matches(dst, expected, 1));
}

TEST(Warp, TheIdentityCopiesEveryPixelAndNoMore) {
  for (const Size size : kSizes) {
    const Picture src = Picture::Noise(size);
    const Picture old = Picture::Noise({size.w + 5, size.h + 5}, 2);
    const double quad[4][2] = {{2, 3}, {size.w + 2.0, 3}, {size.w + 2.0, size.h + 3.0}, {2, size.h + 3.0}};
    const Picture drawn[] = {old, old, old};
    // The quadrangles lie 3 rows further on, yet ImageGeometry gets a dy of -3, since its dy
    // counts against the row number.
    ASSERT_EQ(ImageGeometry(drawn[0], src, 0, 2, -3, 1, 1) + ImageWarpAffineQuad(drawn[1], src, quad) +
                  ImageWarpPerspectQuad(drawn[2], src, quad),
              3);
    for (const Picture& dst : drawn) ASSERT_TRUE(Matches(dst, old.With(src, 2, 3)));
  }
}

TEST(Warp, GeometryScalesThenTurnsClockwiseThenMoves) {
  const struct {
    Size size;
    double angle, dx, dy, sx, sy;
  } cases[] = {{{131, 40}, 30, 5, -7.25, 1.3, 0.8},
               {{40, 40}, -200, 0, 0, -1, 2},
               {{1, 1}, 10, 60, -30, 30, 20},
               {{1, 9}, 0, 20, -20, 9, 3}};
  for (const auto& test : cases) {
    const Picture src = Picture::Noise(test.size);
    const Picture old = Picture::Noise({150, 60}, 2);
    const Picture dst = old;
    ASSERT_EQ(ImageGeometry(dst, src, test.angle, test.dx, test.dy, test.sx, test.sy), 1);
    // Undoes the steps in reverse order, about the source's centre. In the last case the centre
    // (0.5, 4.5) moves to (20.5, 24.5), so the 1 by 9 source, scaled by 9 and 3, covers x from 16
    // to 25 and y from 11 to 38.
    ExpectWarp(dst, old, src, [&](double x, double y) {
      const double theta = test.angle * std::numbers::pi / 180;
      const double u = x - test.size.w / 2.0 - test.dx;
      const double v = y - test.size.h / 2.0 + test.dy;
      return Point{(u * std::cos(theta) - v * std::sin(theta)) / test.sx + test.size.w / 2.0,
                   (u * std::sin(theta) + v * std::cos(theta)) / test.sy + test.size.h / 2.0};
    });
  }

  const Picture square = Picture::Noise({8, 8});
  const Picture image = square;
  // Source and destination are one image here, so the result must look as if the source had been
  // read in full first. The dy of 1 makes the turn land on whole pixels: the source column is 4 -
  // (y - 3) = 7 - y, where a dy of 0 would give 8 - y.
  ASSERT_EQ(ImageGeometry(image, image, 90, 0, 1, 1, 1), 1);
  EXPECT_TRUE(Matches(image, Picture::FromPixels({8, 8}, [&](int x, int y) { return square(7 - y, x); })));
}

TEST(Warp, PerspectiveAndTheFourthVertex) {
  const Picture src = Picture::Noise({40, 20});
  const Picture old = Picture::Noise({170, 50}, 2);

  // (u, v) goes to (4 u + 5, 2 v + 3) / (1 + v / 20).
  const double quad[4][2] = {{5, 3}, {165, 3}, {82.5, 21.5}, {2.5, 21.5}};
  Picture dst = old;
  ASSERT_EQ(ImageWarpPerspectQuad(dst, src, quad), 1);
  ExpectWarp(dst, old, src, [](double x, double y) {
    // Solves y = (2 v + 3) / (1 + v / 20) for v. At y = 40 the divisor is zero and v infinite,
    // which fails the comparisons in `inside` and so counts as outside.
    const double v = (y - 3) / (2 - y / 20);
    return Point{(x * (1 + v / 20) - 5) / 4, v};
  });

  dst = old;
  // An affine mapping is fixed by three points, and the first three vertices win. The source's
  // fourth corner therefore goes to (5 - 82.5, 21.5) = (-77.5, 21.5), not to the (2.5, 21.5) in
  // `quad`.
  ASSERT_EQ(ImageWarpAffineQuad(dst, src, quad), 1);
  ExpectWarp(dst, old, src, [](double x, double y) {
    return Point{(x - 5 + (y - 3) / 18.5 * 82.5) / 4, (y - 3) / 18.5 * 20};
  });
}

TEST(Warp, DrawsOnlyTheSourceQuadrangleWithABlendedEdge) {
  const Picture src = Picture::Noise({12, 12});
  const Picture old({12, 12}, {100, 100, 100, 100});
  const double from[4][2] = {{2, 3}, {2, 8}, {6, 8}, {6, 3}};
  const double to[4][2] = {{5, 1}, {5, 6}, {9, 6}, {9, 1}};
  Picture dst = old;
  // Both quadrangles start at the same corner and run the same way round, so this is a pure shift
  // by (3, -2). The rest of the source must stay undrawn.
  ASSERT_EQ(ImageWarpAffineQuadEx(dst, src, to, from), 1);
  EXPECT_TRUE(Matches(dst, old.With(src.Cropped(2, 3, {4, 5}), 5, 1)));

  const double between[4][2] = {{2.5, 0}, {7.25, 0}, {7.25, 12}, {2.5, 12}};
  dst = old;
  ASSERT_EQ(ImageWarpAffineQuad(dst, Picture({3, 3}, {200, 200, 200, 200}), between), 1);
  // The edge at 2.5 covers half of column 2, giving 100 + 100 * 0.5 = 150, and the one at 7.25
  // covers a quarter of column 7, giving 125.
  const int row[] = {100, 100, 150, 200, 200, 200, 200, 125, 100, 100, 100, 100};
  EXPECT_TRUE(Matches(dst, Picture::FromBytes({12, 12}, [&](int x, int, int) { return row[x]; })));
}

TEST(Warp, ASharpCornerEndsAtItsVertex) {
  const Picture src({100, 100}, {255, 255, 255, 255});
  const double part[4][2] = {{10, 10}, {90, 20}, {70, 90}, {20, 60}};
  // A parallelogram 2 high and over 200 long, whose first vertex is the sharp tip. Its shape suits
  // the affine and the perspective call alike.
  const Point needle[] = {{0, 0}, {100, 0}, {200, 2}, {100, 2}};
  for (int i = 0; i < 24; ++i) {
    // The needle points at (50.5, 50.5) from each direction in turn, and with each of its vertices.
    const double c = std::cos(i * std::numbers::pi / 12);
    const double s = std::sin(i * std::numbers::pi / 12);
    double quad[4][2];
    for (int k = 0; k < 4; ++k) {
      // Starting the list at vertex i % 4 changes the order handed over but not the shape. Over 24
      // directions each vertex comes first six times.
      const auto [u, v] = needle[(k + i) % 4];
      quad[k][0] = 50.5 + u * c - v * s;
      quad[k][1] = 50.5 + u * s + v * c;
    }
    const Picture dst({100, 100});
    ASSERT_EQ(ImageWarpAffineQuad(dst, src, quad) + ImageWarpPerspectQuad(dst, src, quad), 2);
    // Measures along the needle's direction from the tip. Pixels more than 2 behind it must still
    // be zero; the others are compared with themselves.
    const auto nearNeedle = [&](int x, int y) { return (x - 50.5) * c + (y - 50.5) * s >= -2; };
    const auto clipped = [&](int x, int y) { return nearNeedle(x, y) ? dst(x, y) : Pixel{}; };
    // Makes sure that something was drawn, as the check below would also pass on a blank picture.
    EXPECT_FALSE(Matches(dst, Picture({100, 100}))) << i;
    EXPECT_TRUE(Matches(dst, Picture::FromPixels({100, 100}, clipped))) << i;
  }

  const double outside[4][2] = {{110, 50}, {210, 50}, {310, 52}, {210, 52}};
  const Picture dst({100, 100});
  // The target starts at x = 110, beyond a picture 100 wide, which still counts as success.
  ASSERT_EQ(ImageWarpAffineQuadEx(dst, src, outside, part), 1);
  EXPECT_TRUE(Matches(dst, Picture({100, 100})));
}

TEST(Warp, APictureThinnerThanAPixelFadesWithItsThickness) {
  const Picture src({10, 10}, {200, 200, 200, 200});
  for (const double thickness : {1e-8, 0.25, 0.5, 1.0}) {
    for (const double dx : {0.0, 0.3, 0.5}) {
      const Picture dst({10, 10});
      // A source 10 wide scaled by thickness / 10 is drawn `thickness` wide. With 0.5 and a dx of
      // 0 it spans 4.75 to 5.25 and is shared by columns 4 and 5; with a dx of 0.5 it falls within
      // column 5. The row's sum is 100 either way.
      ASSERT_EQ(ImageGeometry(dst, src, 0, dx, 0, thickness / 10, 1), 1);
      int sum = 0;
      for (int x = 0; x < 10; ++x) sum += dst(x, 5)[0];
      EXPECT_NEAR(sum, 200 * thickness, 1) << thickness << " at " << dx;
    }
  }
}

TEST(Warp, BadMappingsDrawNothing) {
  const Picture src = Picture::Noise({4, 4});
  const Picture dst({4, 4});
  const double good[4][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  // In order: three vertices on one line, two crossing sides, a dent at (1, 1), a NaN, an
  // infinity, and four equal points. The NaN sits in the fourth vertex, so that one is checked
  // even where it does not shape the mapping.
  const double bad[][4][2] = {{{0, 0}, {2, 0}, {4, 0}, {0, 4}},        {{0, 0}, {4, 4}, {4, 0}, {0, 4}},
                              {{0, 0}, {4, 0}, {1, 1}, {0, 4}},        {{0, 0}, {4, 0}, {4, 4}, {0, NAN}},
                              {{0, 0}, {HUGE_VAL, 0}, {4, 4}, {0, 4}}, {}};
  const std::string quadError =
      "ippStsQuadErr: The quadrangle is not convex, or is a triangle, a line or a point.";
  for (const auto& quad : bad) {
    EXPECT_TRUE(FailsWith("ImageIpp_ImageWarpAffineQuad", quadError,
                          [&] { return ImageWarpAffineQuad(dst, src, quad); }));
    EXPECT_TRUE(FailsWith("ImageIpp_ImageWarpAffineQuadEx", quadError,
                          [&] { return ImageWarpAffineQuadEx(dst, src, good, quad); }));
    EXPECT_TRUE(FailsQuietly([&] { return ImageWarpPerspectQuad(dst, src, quad); }));
  }
  for (const double scale : {0.0, HUGE_VAL, std::nan("")}) {
    EXPECT_TRUE(FailsWith("ImageIpp_ImageGeometry",
                          "ippStsCoeffErr: Incorrect values for transformation coefficients.",
                          [&] { return ImageGeometry(dst, src, 10, 0, 0, scale, 1); }));
  }
  // The chain reaches its end only while each call returns 0, so one success makes the whole
  // result true.
  EXPECT_TRUE(FailsQuietly([&] {
    return ImageWarpAffineQuad(dst, src, nullptr) || ImageWarpPerspectQuad(dst, src, nullptr) ||
           ImageWarpAffineQuadEx(dst, src, good, nullptr);
  }));
  EXPECT_TRUE(ChecksBothImages([&](DibHandle a, DibHandle b) {
    return ImageGeometry(a, b, 0, 0, 0, 1, 1) || ImageWarpAffineQuad(a, b, good) ||
           ImageWarpAffineQuadEx(a, b, good, good) || ImageWarpPerspectQuad(a, b, good);
  }));
  // A huge but finite shift is valid and merely moves the picture out of sight. The comparison
  // after it also covers the refused calls above, as they share `dst`.
  EXPECT_EQ(ImageGeometry(dst, src, 5, 1e18, 0, 1, 1), 1);
  EXPECT_TRUE(Matches(dst, Picture({4, 4})));
}

TEST(Warp, MergeFitsEachHalfAndTriesBoth) {
  const Picture left = Picture::Noise({20, 20});
  const Picture right({80, 16}, {1, 2, 3, 4});
  const Picture old = Picture::Noise({40, 20}, 2);
  // The right half is 20 by 20, so an 80 by 16 picture shrinks by 4 to 20 by 4 and is centred at
  // row (20 - 4) / 2 = 8. Its single colour makes a crop equal to a scaled copy.
  const Picture rightDrawn = old.With(right.Cropped(0, 0, {20, 4}), 20, 8);
  Picture dst = old;
  // The missing left picture makes the first call fail, but the right half must be drawn all the
  // same, as the comparison below shows.
  EXPECT_TRUE(FailsQuietly(
      [&] { return HarfMergeImage(dst, nullptr, right) || HarfMergeImage(nullptr, left, right); }));
  EXPECT_TRUE(Matches(dst, rightDrawn));
  EXPECT_EQ(HarfMergeImage(dst, left, Picture::Empty()), 0);
  EXPECT_TRUE(Matches(dst, rightDrawn.With(left)));

  const Picture expected = old;
  dst = old;
  // Passing one image in all three roles must give the same result as separate sources, so drawing
  // the first half must not disturb what the second reads.
  ASSERT_EQ(HarfMergeImage(expected, old, old) + HarfMergeImage(dst, dst, dst), 2);
  EXPECT_TRUE(Matches(dst, expected));
}

TEST(Rotate, QuarterTurnsKeepEveryPixel) {
  for (const Size size : kSizes) {
    const Picture src = Picture::Noise(size);
    Picture expected = src;
    // Modulo 360 these are 0, 90, 180 and 270, so `expected` gains one quarter turn per step while
    // `src` is turned afresh each time.
    for (const double angle : {-360.0, 90.0, 540.0, -90.0}) {
      ASSERT_TRUE(Matches(Picture(ippRotate(src, angle)), expected)) << angle;
      expected = Picture::FromPixels({expected.Height(), expected.Width()},
                                     [&](int x, int y) { return expected(expected.Width() - 1 - y, x); });
    }
  }
}

TEST(Rotate, OtherAnglesLandOnTheirBound) {
  const Picture src = Picture::Noise({100, 50});
  const Picture turned(ippRotate(src, 30));
  // Between its outermost pixels the source spans 99 by 49. Turned by 30 degrees that is 99 *
  // 0.866 + 49 * 0.5 = 110.2 wide and 99 * 0.5 + 49 * 0.866 = 91.9 high, which round to this size.
  ASSERT_EQ(turned.Extent(), (Size{110, 92}));
  // Source pixel (0, 0) lands at (0, 49.5), and (99, 0) at row 0, since 99 * sin 30 = 49.5.
  ExpectWarp(turned, Picture({110, 92}), src, [](double x, double y) {
    const double c = std::sqrt(0.75);
    return Point{x * c - (y - 49.5) / 2, x / 2 + (y - 49.5) * c};
  });

  // By the same reckoning a single pixel spans 0 by 0, which leaves no bound to draw into.
  EXPECT_TRUE(FailsQuietly([&] {
    return ippRotate(src, NAN) || ippRotate(src, HUGE_VAL) || ippRotate(Picture({1, 1}), 30);
  }));
  EXPECT_TRUE(RefusesBadHandles({4, 4}, [](DibHandle bad) { return ippRotate(bad, 90); }));
}

}  // namespace
