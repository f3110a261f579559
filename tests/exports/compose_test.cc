/*
 * Checks alpha compositing and border making against expected pictures worked out pixel by pixel.
 * The two Composed functions form a floating-point model: one blends a single channel, the other
 * places the overlay and calls the first where the images overlap. Each compositing call writes
 * into its first image, so tests work on a copy and compute the expectation from the untouched
 * original. Failure tests check the log and that the pixels stayed as they were.
 */
#include <climits>

#include "kit/picture.h"

using namespace kit;

namespace {

// Types 0 to 5 take straight colours, which are first multiplied by their own alpha; types 6 to 11
// take the same six formulas with colours used as they come. Alpha itself is never scaled. For
// type 0, colour 200 at alpha 51 over an opaque 100 gives 40 + 0.8 * 100 = 120. The result is not
// divided by the resulting alpha.
uint8_t Composed(Pixel over, Pixel under, int c, int type) {
  const double o = over[3] / 255.0, b = under[3] / 255.0;
  const bool straight = type < 6 && c < 3;
  const double top = over[c] * (straight ? o : 1), bottom = under[c] * (straight ? b : 1);
  const double byType[] = {
      top + (1 - o) * bottom,           o * bottom,  (1 - o) * bottom, b * top + (1 - o) * bottom,
      (1 - b) * top + (1 - o) * bottom, top + bottom};
  return ToByte(byType[type % 6]);
}

Picture Composed(const Picture& background, const Picture& overlay, int left, int top, int type) {
  // The caller counts top from the upper edge, but rows here count from the lowest. A 5-row
  // overlay at top 2 on 12 rows starts at row 5 and fills rows 5 to 9, leaving two above it.
  const int bottom = background.Height() - top - overlay.Height();
  return Picture::FromBytes(background.Extent(), [&](int x, int y, int c) {
    if (!overlay.Contains(x - left, y - bottom)) return background(x, y)[c];
    return Composed(overlay(x - left, y - bottom), background(x, y), c, type);
  });
}

TEST(Compose, EveryTypeFollowsItsFormulaForEveryPairOfAlphas) {
  const Picture overlay = Picture::Noise({256, 256}, 1), background = Picture::Noise({256, 256}, 2);
  // The index runs on past the first row through the rows behind it, so 65536 pixels meet each
  // pair of alphas once. Pixel 513 has overlay alpha 1 and background alpha 2.
  for (int i = 0; i < 256 * 256; ++i) {
    overlay(i, 0)[3] = static_cast<uint8_t>(i);
    background(i, 0)[3] = static_cast<uint8_t>(i / 256);
  }
  for (int type = 0; type < 12; ++type) {
    const Picture result = background;
    EXPECT_EQ(ImageAlphaCompEx(result, overlay, 0, 0, type), 1);
    EXPECT_TRUE(Matches(result, Composed(background, overlay, 0, 0, type), 1)) << type;
  }
}

TEST(Compose, OpaqueAndTransparentOverlaysAreExact) {
  const Size size{256, 3};
  const Picture opaque = Picture::FromBytes(size, [](int x, int, int c) { return c == 3 ? 255 : x; });
  // Noise to start with means the match below can come only from the call.
  const Picture result = Picture::Noise(size);
  EXPECT_EQ(ImageAlphaComp(result, opaque, 0, 0), 1);
  EXPECT_TRUE(Matches(result, opaque));
  EXPECT_EQ(ImageAlphaComp(result, Picture(size, {200, 100, 50, 0}), 0, 0), 1);
  EXPECT_TRUE(Matches(result, opaque));
}

TEST(Compose, ClipsToBothImagesEvenWhenTheyAreOne) {
  const Picture background = Picture::Noise({40, 12}, 2);
  // These lie inside or hang over the edges. At {39, -4} the 19 by 5 overlay covers a single
  // pixel.
  const std::pair<int, int> positions[] = {{3, 2}, {-10, -3}, {35, 9}, {-1, 11}, {39, -4}};
  for (const auto& [x, y] : positions) {
    for (const int type : {0, 1}) {
      for (const Size size : {Size{19, 5}, Size{70, 30}}) {
        const Picture result = background, overlay = Picture::Noise(size);
        EXPECT_EQ(ImageAlphaCompEx(result, overlay, x, y, type), 1);
        EXPECT_TRUE(Matches(result, Composed(background, overlay, x, y, type), 1)) << x << ", " << y;
      }
      // Source and destination share their pixels here, so a pixel overwritten too early would be
      // blended twice. The expectation reads the untouched background.
      const Picture both = background;
      EXPECT_EQ(ImageAlphaCompEx(both, both, x, y, type), 1);
      EXPECT_TRUE(Matches(both, Composed(background, background, x, y, type), 1)) << x << ", " << y;
    }
  }
}

TEST(Compose, FailuresChangeNothing) {
  const Picture background = Picture::Noise({10, 8}), overlay = Picture::Noise({3, 2}, 2);
  // The first four miss by exactly one pixel: column 10 is the first past a width of 10, and a
  // 3-wide overlay at -3 ends before column 0. The extreme values would overflow a plain sum of
  // position and size.
  const std::pair<int, int> outside[] = {{10, 0},      {-3, 0},      {0, 8},       {0, -2},
                                         {INT_MAX, 0}, {INT_MIN, 0}, {0, INT_MAX}, {0, INT_MIN}};
  for (const auto& at : outside) {
    EXPECT_TRUE(FailsWith("ImageIpp_ImageAlphaComp", kSizeError,
                          [&] { return ImageAlphaComp(background, overlay, at.first, at.second); }));
  }
  for (const int type : {-1, 12}) {
    const std::string log = LogOf([&] { EXPECT_EQ(ImageAlphaCompEx(background, overlay, 0, 0, type), 0); });
    EXPECT_NE(log.find("ImageAlphaCompEx()_ippStsAlphaTypeErr"), std::string::npos) << log;
  }
  EXPECT_TRUE(Matches(background, Picture::Noise({10, 8})));
  EXPECT_TRUE(ChecksBothImages([](DibHandle a, DibHandle b) { return ImageAlphaComp(a, b, 0, 0); }));
}

TEST(MakeBorder, RepeatsTheEdgesOverTheBottomLeftPart) {
  const Picture src = Picture::Noise({10, 6}), old = Picture::Noise({30, 20}, 2);
  // The call below passes 5 rows from the top and 7 columns from the left. Counted from the
  // bottom, the source starts at row 20 - 6 - 5 = 9.
  const Picture whole =
      Picture::FromPixels({30, 20}, [&](int x, int y) { return src.Clamped(x - 7, y - 9); });
  // A limit of -1 means the whole side, and 99 is cut to the real size. Limits 15 and 17 are the
  // tightest that still hold the source, at rows 9 to 14 and columns 7 to 16.
  const std::pair<Size, Size> limitAndPart[] = {
      {{-1, -1}, {30, 20}}, {{99, 15}, {30, 15}}, {{17, 99}, {17, 20}}};
  for (const auto& [limit, part] : limitAndPart) {
    const Picture dst = old;
    EXPECT_EQ(MakeBorder(dst, src, limit.w, limit.h, 5, 7), 1);
    EXPECT_TRUE(Matches(dst, old.With(whole.Cropped(0, 0, part))));
  }
  EXPECT_EQ(MakeBorder(src, src, -1, -1, 0, 0), 1);
  EXPECT_TRUE(Matches(src, Picture::Noise({10, 6})));
}

TEST(MakeBorder, RefusesASourceThatDoesNotFit) {
  // Each entry holds width limit, height limit, top and left. With a height limit of 19 and top 0
  // the source would need row 19, one too many; top 15 needs 21 rows of 20.
  const Picture src = Picture::Noise({10, 6}), dst({30, 20});
  const std::array<int, 4> cases[] = {{-2, -1, 0, 0},       {-1, 19, 0, 0},      {-1, -1, 15, 0},
                                      {-1, -1, -1, 0},      {-1, -1, 0, 21},     {-1, -1, 0, -1},
                                      {-1, -1, INT_MIN, 0}, {-1, -1, 0, INT_MAX}};
  for (const auto& c : cases) {
    EXPECT_TRUE(FailsWith("ImageIpp_MakeBorder", kSizeError,
                          [&] { return MakeBorder(dst, src, c[0], c[1], c[2], c[3]); }));
  }
  EXPECT_TRUE(Matches(dst, Picture(dst.Extent())));
  EXPECT_TRUE(ChecksBothImages([](DibHandle a, DibHandle b) { return MakeBorder(a, b, -1, -1, 0, 0); }));
}

}  // namespace
