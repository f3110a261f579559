/*
 * Checks image scaling against a reference that weights source pixels with a tent-shaped filter
 * along each axis. Tent yields the weights for one output position, Resized combines columns and
 * rows, and Stretched derives the factors from the two sizes. The tests cover plain stretching,
 * letterboxing, scaling by factor and failures, mostly with a tolerance of one level for rounding.
 */
#include <cmath>

#include "kit/picture.h"

using namespace kit;

namespace {

// The source pixels and weights of one output pixel.
std::vector<std::pair<int, double>> Tent(int output, double factor, int length) {
  // Pixel centres lie at half positions. With a factor of 0.5, output 0 has its centre at 0.5 and
  // a radius of 2, so sources 0, 1 and 2 weigh 1.5, 1.5 and 0.5 before the division by their sum,
  // 3.5.
  const double centre = (output + 0.5) / factor - 0.5;
  // The radius never drops below 1, so that enlarging still blends neighbouring pixels.
  const double radius = std::max(1.0, 1 / factor);
  std::vector<std::pair<int, double>> taps;
  double sum = 0;
  for (int i = std::max(0, static_cast<int>(centre - radius)); i < length && i < centre + radius; ++i) {
    // The cast can start the loop one pixel too early, where the tent would be negative, so the
    // weight is held at 0.
    sum += taps.emplace_back(i, std::max(0.0, radius - std::abs(i - centre))).second;
  }
  // Taps beyond the image are left out, and dividing by the remaining sum keeps a flat area flat
  // up to the edge.
  for (auto& tap : taps) tap.second /= sum;
  return taps;
}

Picture Resized(const Picture& src, Size size, double xFactor, double yFactor) {
  return Picture::FromPixels(size, [&](int x, int y) {
    double sums[4] = {};
    const auto columns = Tent(x, xFactor, src.Width());
    for (const auto& [j, down] : Tent(y, yFactor, src.Height())) {
      for (const auto& [i, across] : columns) {
        const Pixel pixel = src(i, j);
        for (int c = 0; c < 4; ++c) sums[c] += across * down * pixel[c];
      }
    }
    return Pixel{ToByte(sums[0]), ToByte(sums[1]), ToByte(sums[2]), ToByte(sums[3])};
  });
}

Picture Stretched(const Picture& src, Size size) {
  return Resized(src, size, 1.0 * size.w / src.Width(), 1.0 * size.h / src.Height());
}

TEST(Resize, StretchesBetweenAnyTwoSizes) {
  for (const Size from : kSizes) {
    const Picture src = Picture::Noise(from);
    for (const Size to : kSizes) {
      const Picture dst(to);
      ASSERT_EQ(ippResize(src, dst, 0), 1);
      // Equal sizes must give an exact copy.
      ASSERT_TRUE(Matches(dst, Stretched(src, to), from == to ? 0 : 1)) << "from " << from;
    }
    EXPECT_EQ(ippResize(src, src, 0) + ippResize(src, src, 1), 2);
    EXPECT_TRUE(Matches(src, Picture::Noise(from)));
  }
}

TEST(Resize, StaysExactAtExtremeRatios) {
  const std::pair<Size, Size> cases[] = {{{300001, 1}, {2, 3}}, {{1, 100003}, {3, 1}}, {{2, 3}, {5000, 1}}};
  for (const auto& [from, to] : cases) {
    const Picture dst(to);
    const Picture noise = Picture::Noise(from);
    ASSERT_EQ(ippResize(noise, dst, 0), 1);
    EXPECT_TRUE(Matches(dst, Stretched(noise, to), 1));

    // A flat picture has to come through without any tolerance, so rounding errors may not pile up
    // over hundreds of thousands of taps.
    const Pixel flat{255, 254, 1, 129};
    ASSERT_EQ(ippResize(Picture(from, flat), dst, 0), 1);
    EXPECT_TRUE(Matches(dst, Picture(to, flat)));
  }
}

TEST(Resize, WarnsOfAHugeWorkBufferAndGoesOn) {
  const Pixel flat{200, 100, 50, 255};
  const Picture dst({1, 1});
  const std::string log = LogOf([&] { EXPECT_EQ(ippResize(Picture({2000000, 1}, flat), dst, 0), 1); });
  // The text ends with the first digit of the buffer size, so the rest of the number is left open.
  EXPECT_NE(log.find("_ippResizeEx()_Telva:Maybe invalid nWorkBufSize : 1"), std::string::npos) << log;
  EXPECT_NE(log.find("()_Telva:srcWidth:2000000, srcHeight:1, dstWidth:1, dstHeight:1 "), std::string::npos);
  EXPECT_EQ(dst(0, 0), flat);
}

TEST(Resize, LetterBoxTruncatesAndLeavesTheBars) {
  // Fitted sides and offsets are both cut down: 64 x 48 into 193 x 108 scales by 2.25 to 144 x
  // 108, and (193 - 144) / 2 gives x = 24. In the third case 97 * (100.0 / 97) falls just short of
  // 100, so the width is 99.
  const struct {
    Size from, to, fitted;
    int x, y;
  } cases[] = {{{100, 50}, {100, 101}, {100, 50}, 0, 25},
               {{64, 48}, {193, 108}, {144, 108}, 24, 0},
               {{97, 10}, {100, 100}, {99, 10}, 0, 45},
               {{90, 70}, {20, 31}, {20, 15}, 0, 8}};
  for (const auto& [from, to, fitted, x, y] : cases) {
    const Picture src = Picture::Noise(from);
    const Picture dst = Picture::Noise(to, 2);
    // The unrounded scale drives the filter, not the ratio of the truncated sides.
    const double scale = std::min(1.0 * to.w / from.w, 1.0 * to.h / from.h);
    const Picture expected = dst.With(Resized(src, fitted, scale, scale), x, y);
    ASSERT_EQ(ippResize(src, dst, 1), 1);
    EXPECT_TRUE(Matches(dst, expected, 1));
  }
}

TEST(Resize, ScaleRoundsHalvesUp) {
  const Picture src = Picture::Noise({101, 51});
  // 101 and 51 halved are 50.5 and 25.5, which become 51 and 26. Below, 101 * 0.005 = 0.505 still
  // gives a width of 1, while a factor of 0.004 would leave no pixels.
  EXPECT_TRUE(Matches(Picture(ippResizeScale(src, 0.5, 0.5)), Resized(src, {51, 26}, 0.5, 0.5), 1));
  EXPECT_TRUE(Matches(Picture(ippResizeScale(src, 0.005, 2.3)), Resized(src, {1, 117}, 0.005, 2.3), 1));

  for (const double factor : {0.0, -1.0, 0.004, 1e6, 1e300, HUGE_VAL, std::nan("")}) {
    EXPECT_TRUE(
        FailsQuietly([&] { return ippResizeScale(src, factor, 1) || ippResizeScale(src, 1, factor); }));
  }
}

TEST(Resize, Failures) {
  const Picture image({10, 10});
  EXPECT_TRUE(FailsWith("TelvaIpp_ippResizeEx", "input EINVAL", [&] {
    return ippResize(Picture::WithDepth({4, 4}, 24), image, 0);
  }));
  EXPECT_TRUE(
      FailsWith("TelvaIpp_ippResizeEx", "input EINVAL", [&] { return ippResize(image, nullptr, 0); }));
  // Fitting a width of 1000 into 10 scales by 0.01, which truncates the height of 1 to 0.
  EXPECT_TRUE(FailsWith("TelvaIpp_ResizeLetterBox", kSizeError, [&] {
    return ippResize(Picture({1000, 1}), image, 1);
  }));
  EXPECT_TRUE(FailsQuietly([&] { return ippResize(image, image, 2) || ippResize(image, image, -1); }));
  EXPECT_TRUE(ChecksBothImages([](DibHandle a, DibHandle b) { return ippResize(a, b, 1); }));
  EXPECT_TRUE(RefusesBadHandles({4, 4}, [](DibHandle bad) { return ippResizeScale(bad, 1, 1); }));
}

}  // namespace
