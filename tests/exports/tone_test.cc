/*
 * Checks the exports that change levels: gamma, histogram equalisation and stretch, and white
 * balance. Nearly all of them reduce to a curve from old level to new, so each test works out that
 * curve independently and ExpectCurve applies it to every colour byte, into another image and in
 * place. AutomaticOffsets models the detector behind AutoWhiteBalance. Other tests cover
 * destinations of a different size and refused arguments.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "kit/picture.h"

using namespace kit;

namespace {

using Operation = std::function<int(DibHandle, DibHandle)>;

// Into another image and in place, `operation` must map each colour byte by `curve` and copy alpha.
void ExpectCurve(const Operation& operation, const Picture& src,
                 const std::function<double(int level, int c)>& curve) {
  const Picture expected = Picture::FromBytes(src.Extent(), [&](int x, int y, int c) {
    return c == 3 ? src(x, y)[c] : ToByte(curve(src(x, y)[c], c));
  });
  const Picture dst(src.Extent());
  const Picture inPlace = src;
  ASSERT_EQ(operation(dst, src) + operation(inPlace, inPlace), 2);
  EXPECT_TRUE(Matches(dst, expected));
  EXPECT_TRUE(Matches(inPlace, expected));
}

// Runs the operation in place and returns the first pixel, which the callers compare with worked
// values.
Pixel Result(const Operation& operation, const Picture& image) {
  EXPECT_EQ(operation(image, image), 1);
  return image(0, 0);
}

TEST(Tone, Gamma) {
  for (const Size size : kSizes) {
    ExpectCurve(GammaCorrect, Picture::Noise(size), [](int level, int) {
      // Halves go to the even neighbour: level 1 gives 4.5 and becomes 4, level 3 gives 13.5 and
      // becomes 14.
      return std::nearbyint(level < 5 ? 4.5 * level : 255 * (1.099 * std::pow(level / 255.0, 0.45) - 0.099));
    });
  }
  EXPECT_EQ(Result(GammaCorrect, Picture({1, 1}, {1, 3, 128, 7})), (Pixel{4, 14, 180, 7}));
}

TEST(Tone, EqualisationUsesTheJointHistogram) {
  for (const Size size : kSizes) {
    const Picture src = Picture::Noise(size);
    std::array<float, 256> share{};
    // All three colours go into one histogram. x runs past the width while y stays 0, so this
    // relies on the rows following one another in memory.
    for (int i = 0; i < size.w * size.h * 3; ++i) ++share[src(i / 3, 0)[i % 3]];
    float sum = 0;
    // Turns the counts into running shares in place. It stays in float, as another precision or
    // order of adding could move a level across a rounding step.
    for (float& bin : share) bin = sum += bin * (1.0F / static_cast<float>(size.w * size.h * 3));
    ExpectCurve(HistEqualization, src,
                [&](int level, int) { return std::floor(share[level] * 255.0F + 0.5F); });
  }
  // Two of every three colour bytes are 0, so level 0 maps to floor(170.5) = 170.
  EXPECT_EQ(Result(HistEqualization, Picture({2, 2}, {0, 0, 255, 7})), (Pixel{170, 170, 255, 7}));
}

TEST(Tone, StretchIgnoresRareLevels) {
  for (const auto& range : {std::pair{50, 200}, {0, 254}, {0, 255}, {77, 77}}) {
    const int low = range.first;
    const int span = range.second - low;
    // Each row holds each level of the range once per colour, so a level occurs about 210 times.
    // The pixel set next adds 0 and 255 once each, too rarely to widen the range.
    const Picture src =
        Picture::FromBytes({span + 1, 70}, [&](int x, int, int c) { return c == 3 ? x * 7 : low + x; });
    src(0, 0) = {0, 255, ToByte(low), 1};
    ExpectCurve(HistogramStretch, src,
                [&](int level, int) { return span == 0 ? level : (level - low) * 255 / span; });
  }
}

TEST(Tone, LargerDestinations) {
  const Picture src = Picture::Noise({6, 2});
  const Picture corner = Picture::Noise({7, 3}, 2);
  const Picture expected = corner.With(src);
  // 4 x 3 and 6 x 2 both hold 12 pixels, and equalisation treats them as one run, so the last
  // pixel of one must equal the last of the other.
  const Picture run({4, 3});
  ASSERT_EQ(GammaCorrect(corner, src) + HistEqualization(run, src), 2);

  const Picture gamma = src;
  GammaCorrect(gamma, gamma);
  HistEqualization(src, src);
  EXPECT_TRUE(Matches(corner, expected.With(gamma)));
  EXPECT_EQ(run(3, 2), src(5, 1));
}

TEST(Tone, Refusals) {
  const int reference[3] = {1, 2, 3};
  const Operation balance = [&](DibHandle dst, DibHandle src) { return WhiteBalance(dst, src, reference); };
  const Picture src({4, 4});
  for (const Operation& operation :
       std::vector<Operation>{GammaCorrect, HistEqualization, HistogramStretch, AutoWhiteBalance, balance}) {
    EXPECT_TRUE(ChecksBothImages(operation));
    // 5 x 3 is wide enough but holds 15 pixels where the source has 16.
    EXPECT_TRUE(FailsQuietly([&] { return operation(Picture({5, 3}), src); }));
  }
  EXPECT_TRUE(FailsQuietly([&] {
    return WhiteBalance(src, src, nullptr) || AutoWhiteBalance(Picture({5, 5}), src);
  }));
}

TEST(WhiteBalance, MakesTheReferenceGray) {
  const struct {
    int reference[3];
    // The reference is first held to 0 to 255, then its luma is truncated and each component
    // subtracted. For 100, 150, 200 the luma is 159.5, cut to 159, which gives 59, 9 and -41. The
    // second case counts as 0, 255, 255 with a luma of 226.
    int offsets[3];
  } cases[] = {{{100, 150, 200}, {59, 9, -41}}, {{INT_MIN, 256, INT_MAX}, {226, -29, -29}}};
  for (const auto& test : cases) {
    for (const Size size : kSizes) {
      ExpectCurve([&](DibHandle dst, DibHandle src) { return WhiteBalance(dst, src, test.reference); },
                  Picture::Noise(size), [&](int level, int c) { return level + test.offsets[c]; });
    }
  }
}

// The offsets that AutoWhiteBalance must apply.
std::array<int, 3> AutomaticOffsets(const Picture& src) {
  const int pixels = src.Width() * src.Height();
  int cbSum = 0;
  int crSum = 0;
  int count = 0;
  std::array<double, 3> mean{};
  for (int i = 0; i < pixels; ++i) {
    const Pixel p = src(i, 0);
    // These divisions truncate toward zero, so small negative and positive chroma both become 0.
    const int y = (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
    const int cb = (5000 * p[2] - 3313 * p[1] - 1687 * p[0]) / 10000;
    const int cr = (5000 * p[0] - 4187 * p[1] - 813 * p[2]) / 10000;
    for (int c = 0; c < 3; ++c) mean[c] += p[c];
    // Only bright, nearly neutral pixels take part in finding the cast, whereas `mean` has already
    // taken in the pixel whatever its colour.
    if (std::abs(cb) >= 30 || std::abs(cr) >= 30 || y - std::abs(cb) - std::abs(cr) <= 180) continue;
    cbSum += cb;
    crSum += cr;
    ++count;
  }
  // Testing `count` first avoids a division by zero. An average chroma below 11 in total is taken
  // as no cast.
  if (count == 0 || std::abs(cbSum / count) + std::abs(crSum / count) < 11) return {};
  for (double& sum : mean) sum /= pixels;
  const double luma = (59 * mean[1] + 11 * mean[0] + 30 * mean[2]) / 100;
  return {static_cast<int>(luma - mean[0]), static_cast<int>(luma - mean[1]),
          static_cast<int>(luma - mean[2])};
}

TEST(WhiteBalance, CorrectsOnlyACast) {
  // Here cb is -13 and cr 11, and the luma of 206.2 gives offsets of -23, -3 and 16. In the next
  // case cb is -7 and cr 1, which is too little to correct.
  EXPECT_EQ(Result(AutoWhiteBalance, Picture({9, 9}, {230, 210, 190, 7})), (Pixel{207, 207, 206, 7}));
  EXPECT_EQ(Result(AutoWhiteBalance, Picture({9, 9}, {250, 250, 235, 7})), (Pixel{250, 250, 235, 7}));

  // Bright pictures around the thresholds. Those of one pixel show every rounding of the detector.
  for (unsigned seed = 0; seed < 600; ++seed) {
    const Size size = seed % 4 == 0 ? kSizes[seed / 4 % std::size(kSizes)] : Size{1, 1};
    const Picture noise = Picture::Noise(size, seed);
    // The first pixel's noise tints the whole picture and each pixel's own noise varies it
    // slightly. The sum peaks at 170 + 63 + 21 = 254, so it always fits a byte.
    const Picture src = Picture::FromBytes(
        size, [&](int x, int y, int c) { return 170 + noise(0, 0)[c] / 4 + noise(x, y)[c] / 12; });
    const auto offsets = AutomaticOffsets(src);
    ExpectCurve(AutoWhiteBalance, src, [&](int level, int c) { return level + offsets[c]; });
  }
}

}  // namespace
