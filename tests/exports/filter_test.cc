/*
 * Checks the smoothing, sharpening and blur exports against slow reference results that apply a
 * plain rule to a window around each pixel. Filtered gathers the windows, Mean, Median or a lambda
 * reduces each one to a level, and Matches compares the pictures. The tests vary size, radius and
 * number of passes, then turn to in-place calls, destinations of another size and arguments that
 * must fail. Radii with large windows get their expected values from weights instead.
 */
#include <climits>
#include <cmath>

#include "kit/squares.h"

using namespace kit;

namespace {

constexpr int kSharpen = 99;  // Not a kind of SmoothImage, but filtered alike.

// The meaning of n depends on the kind: it is a window radius for kinds 0 and 1, and a number of
// passes for kinds 2 to 5 and for kSharpen.
int Filter(DibHandle dst, DibHandle src, int kind, int n) {
  return kind == kSharpen ? FilterSharpen(dst, src, n) : SmoothImage(dst, src, kind, n);
}

int Median(const Window& w) {
  // Sorting a copy leaves the caller's window as it was. nth_element puts just the middle element
  // in its final place, which is all the median needs: index 4 of 9, or index 1 of 3.
  Window sorted = w;
  std::nth_element(sorted.begin(), sorted.begin() + std::ssize(w) / 2, sorted.end());
  return sorted[w.size() / 2];
}

// In the default rounding mode nearbyint takes halves to the even neighbour, so 2.5 gives 2 and
// 3.5 gives 4.
int ToEven(double value) { return static_cast<int>(std::nearbyint(value)); }

TEST(Smooth, BoxAndMedianAreExact) {
  for (const Size size : kSizes) {
    const Picture src = Picture::Noise(size);
    for (const int r : {0, 1, 2, 3, 4, 7}) {
      for (const int kind : {0, 1}) {
        const Picture dst(size);
        ASSERT_EQ(SmoothImage(dst, src, kind, r), 1);
        ASSERT_TRUE(Matches(dst, Filtered(src, r, kind == 0 ? Mean : Median)))
            << "kind " << kind << ", radius " << r;
      }
    }
  }
}

TEST(Smooth, TheMedianFollowsLevelsAcrossStrips) {
  const Picture noise = Picture::Noise({1100, 3});
  // Channel 0 carries just the noise, 0 to 31, while channel c rises by c / 2 per column on top of
  // it, so the channels' medians move along the row at different speeds.
  const Picture src =
      Picture::FromBytes(noise.Extent(), [&](int x, int y, int c) { return x * c / 2 + noise(x, y)[c] / 8; });
  const Picture image = src;
  // Kind -1 is expected to act as a median too, here with source and destination being the same
  // image.
  ASSERT_EQ(SmoothImage(image, image, -1, 5), 1);
  EXPECT_TRUE(Matches(image, Filtered(src, 5, Median)));
}

// In a picture of 2 x 2, a window holds its own column r + 1 times and the other r times, and its rows
// likewise.
TEST(Smooth, RadiiFarLargerThanTheImageStayExact) {
  const Picture src = Picture::FromPixels({2, 2}, [](int x, int y) {
    return Pixel{255, ToByte(255 - x * y), ToByte(250 * x + 5 * y), ToByte(x == y ? 200 : 17)};
  });
  // The window areas lie around powers of two: 181 * 181 = 32761 is below 2^15 and 183 * 183 =
  // 33489 above it, 257 * 257 passes 2^16, and 2895 * 2895 and 2897 * 2897 fall on either side of
  // 2^23. At radius 2100 a sum can reach 4201 * 4201 * 255 = 4500342255, which no longer fits 32
  // bits, hence int64_t.
  for (const int64_t r : {90, 91, 128, 1447, 1448, 2100}) {
    const auto times = [&](int i, int own) { return i == own ? r + 1 : r; };
    const auto weighed = [&](int x, int y, int c, auto value) {
      int64_t sum = 0;
      // Index i walks the four pixels, i % 2 being the column and i / 2 the row. For r = 90 the
      // weights are 8281, 8190, 8190 and 8100, which add up to the area of 32761.
      for (int i = 0; i < 4; ++i) sum += times(i % 2, x) * times(i / 2, y) * value(src(i % 2, i / 2)[c]);
      return sum;
    };
    const int64_t area = (2 * r + 1) * (2 * r + 1);
    const Picture dst({2, 2});
    ASSERT_EQ(SmoothImage(dst, src, 0, static_cast<int>(r)), 1);
    EXPECT_TRUE(Matches(
        dst, Picture::FromBytes(
                 {2, 2}, [&](int x, int y, int c) { return weighed(x, y, c, std::identity()) / area; })))
        << r;

    if (r > 128) continue;
    ASSERT_EQ(SmoothImage(dst, src, 1, static_cast<int>(r)), 1);
    EXPECT_TRUE(Matches(dst, Picture::FromBytes({2, 2},
                                                [&](int x, int y, int c) {
                                                  // The median is the lowest level that more than half
                                                  // of the samples do not exceed. For r = 90 half the
                                                  // area is 16380, so the search stops at the first
                                                  // level with 16381 samples at or below it. It ends
                                                  // by 255 at the latest, where the whole area is
                                                  // counted.
                                                  int level = 0;
                                                  while (weighed(x, y, c, [&](int value) {
                                                           return value <= level;
                                                         }) <= area / 2)
                                                    ++level;
                                                  return level;
                                                })))
        << r;
  }
}

TEST(Smooth, EveryPassReadsTheSourcesOwnEdge) {
  // Each rule sees a 3 x 3 window with the pixel itself at w[4]. The weights of kind 5 add up to
  // 16. Sharpening takes 16 times the centre less its eight neighbours, over 8, so a flat area of
  // level v stays at (17v - 9v) / 8 = v.
  const std::pair<int, int (*)(const Window&)> cases[] = {
      {2,
       [](const Window& w) {
         return Median({w[3], w[4], w[5]});
       }},
      {3,
       [](const Window& w) {
         return Median({w[1], w[4], w[7]});
       }},
      {4,
       [](const Window& w) {
         return Median({w[1], w[3], w[4], w[5], w[7]});
       }},
      {5,
       [](const Window& w) {
         return ToEven((w[0] + w[2] + w[6] + w[8] + 2 * (w[1] + w[3] + w[5] + w[7]) + 4 * w[4]) / 16.0);
       }},
      {kSharpen,
       [](const Window& w) { return ToEven((17 * w[4] - std::accumulate(w.begin(), w.end(), 0)) / 8.0); }},
  };
  for (const auto& [kind, rule] : cases) {
    for (const Size size : kSizes) {
      const Picture src = Picture::Noise(size);
      // Holds the result of n passes at the top of the loop, beginning with the untouched source
      // for n = 0, and is advanced by one pass after the comparison.
      Picture expected = src;
      for (int n = 0; n <= 3; ++n) {
        const Picture dst(size);
        ASSERT_EQ(Filter(dst, src, kind, n), 1);
        // Kind 4 must keep the source's alpha, so the alpha that the rule produced is replaced
        // before comparing.
        ASSERT_TRUE(Matches(dst, kind == 4 ? WithAlphaOf(src, expected) : expected))
            << "kind " << kind << ", n " << n;
        // Outside the picture each pass reads the clamped pixels of the source, not those of the
        // previous result. The two agree in the first pass and can differ from the second on.
        const auto canvas = [&](int x, int y) {
          return src.Contains(x, y) ? expected(x, y) : src.Clamped(x, y);
        };
        expected = Filtered(size, 1, canvas, rule);
      }
    }
  }
}

TEST(Smooth, UnequalSizesAndOneHandle) {
  const Picture src = Picture::Noise({9, 7});
  for (const int kind : {0, 1, 2, 3, 4, 5, kSharpen}) {
    SCOPED_TRACE(kind);
    const Picture whole(src.Extent());
    const Picture inPlace = src;
    ASSERT_EQ(Filter(whole, src, kind, 2) + Filter(inPlace, inPlace, kind, 2), 2);
    EXPECT_TRUE(Matches(inPlace, whole));

    const Picture smaller({8, 5});
    const Picture larger = Picture::Noise({11, 8}, 2);
    // For kind 4 the part of a larger destination beyond the source must end as opaque black; the
    // other kinds that accept a larger one leave that part alone.
    const Picture background = kind == 4 ? Picture({11, 8}, {0, 0, 0, 255}) : larger;
    // Kinds 0 and 1 fill a smaller destination with the matching corner of the result, and the
    // rest write into the corner of a larger one. Each group refuses what the other accepts.
    const Picture& taken = kind <= 1 ? smaller : larger;
    // The chain goes on only while calls return 0, so one success makes the whole lambda true. 8 x
    // 8 is narrower but taller than 9 x 7 and therefore suits neither group.
    EXPECT_TRUE(FailsQuietly([&] {
      return Filter(kind <= 1 ? larger : smaller, src, kind, 2) || Filter(Picture({8, 8}), src, kind, 2) ||
             Filter(whole, src, kind, -1);
    }));
    ASSERT_EQ(Filter(taken, src, kind, 2), 1);
    EXPECT_TRUE(Matches(taken, kind <= 1 ? whole.Cropped(0, 0, {8, 5}) : background.With(whole)));
    EXPECT_TRUE(ChecksBothImages([&](DibHandle a, DibHandle b) { return Filter(a, b, kind, 1); }));
  }
  EXPECT_TRUE(
      FailsWith("ImageIpp_FilterBox", kUnknownError, [&] { return SmoothImage(src, src, 0, INT_MAX); }));
  EXPECT_TRUE(
      FailsWith("ImageIpp_FilterMedian", kUnknownError, [&] { return SmoothImage(src, src, 6, 20000); }));
}

TEST(Blur, GrowsAndFadesToTransparentBlack) {
  for (const Size size : kSizes) {
    const Picture src = Picture::Noise(size);
    for (const int r : {0, 1, 3}) {
      const Size grown{size.w + 2 * r, size.h + 2 * r};
      // The result grows by r on each side. BlurImage averages a canvas whose border repeats the
      // source's edge, BlurImageEx one with the source on a blank border, and both read zeros
      // beyond the canvas. A single pixel of 90 with r = 1 gives BlurImage a corner of 4 * 90 / 9
      // = 40.
      const Picture repeated =
          Picture::FromPixels(grown, [&](int x, int y) { return src.Clamped(x - r, y - r); });
      const Picture bare = Picture(grown).With(src, r, r);
      for (const auto blur : {BlurImage, BlurImageEx}) {
        const Picture& before = blur == BlurImage ? repeated : bare;
        const Picture expected = Filtered(
            grown, r, [&](int x, int y) { return before.OrZero(x, y); }, Mean);
        // The destination starts with the wrong size and depth, so the call has to reshape it.
        const Picture dst = Picture::WithDepth({2, 2}, 24);
        const Picture inPlace = src;
        ASSERT_EQ(blur(dst, src, r) + blur(inPlace, inPlace, r), 2);
        ASSERT_TRUE(Matches(dst, expected));
        ASSERT_TRUE(Matches(inPlace, expected));
      }
    }
  }
}

TEST(Blur, Failures) {
  for (const auto blur : {BlurImage, BlurImageEx}) {
    const std::string origin = blur == BlurImage ? "ImageIpp_BlurImage" : "ImageIpp_BlurImageEx";
    const Picture src = Picture::Noise({10, 10});
    const Picture dst({3, 3});
    EXPECT_TRUE(
        RefusesBadHandles({4, 4}, [&](DibHandle bad) { return blur(dst, bad, 1) || blur(nullptr, src, 1); }));
    EXPECT_TRUE(FailsWith(origin, kSizeError, [&] { return blur(dst, src, -1); }));
    // The refused call has already resized the destination, to 10 + 2 * -1 = 8 on each side.
    EXPECT_EQ(dst.Extent(), (Size{8, 8}));
    for (const int r : {INT_MIN, -5, 20000, INT_MAX}) {
      EXPECT_TRUE(FailsWith(origin, kUnknownError, [&] { return blur(src, src, r); }));
    }
    EXPECT_TRUE(Matches(src, Picture::Noise({10, 10})));
  }
}

}  // namespace
