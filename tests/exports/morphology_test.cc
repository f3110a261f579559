/*
 * Checks dilation, erosion, the five combined operations and frame drawing against references
 * built from 3 x 3 windows. Most of the care goes to the outermost ring of pixels, which a pass
 * reads but does not write, so its content depends on the destination and on the number of passes.
 * Interior and Pass express that rule, and Morphed and Framed build whole expected pictures for
 * their exports. Size and argument failures are tested beside the results.
 */
#include <climits>

#include "kit/squares.h"

using namespace kit;

namespace {

// Cuts off the outermost ring, so a picture needs at least 3 pixels on each side for anything to
// remain.
Picture Interior(const Picture& picture) {
  return picture.Cropped(1, 1, {picture.Width() - 2, picture.Height() - 2});
}

// One pass from `src` into the interior of `dst`.
Picture Pass(const Picture& dst, const Picture& src, int (*rule)(const Window&)) {
  // The windows that survive the crop lie wholly inside `src`, so what Filtered supplies beyond
  // the edge has no influence here.
  return dst.With(Interior(Filtered(src, 1, rule)), 1, 1);
}

// Each of kSizes as the interior of a picture.
Size Ringed(Size size) { return {size.w + 2, size.h + 2}; }

TEST(Morphology, DilateSpreadsOverAGrownCanvas) {
  for (const Size size : kSizes) {
    const Picture src = Picture::Noise(size);
    for (const int n : {0, 1, 2, 3}) {
      const Size grown{size.w + 2 * n, size.h + 2 * n};
      // The greatest over n passes of 3 x 3 equals the greatest over one window of radius n, so a
      // single call stands for all the passes.
      const Picture spread = Filtered(
          grown, n, [&](int x, int y) { return src.OrZero(x - n, y - n); }, Greatest);
      // The outermost ring of the grown canvas stays blank. A source of 1 x 1 with n = 2 becomes 5
      // x 5, with its level in the middle 3 x 3. With n = 0 nothing is cleared and the result is a
      // plain copy.
      const Picture expected = n == 0 ? src : Picture(grown).With(Interior(spread), 1, 1);
      const Picture dst = Picture::Empty();
      const Picture inPlace = src;
      ASSERT_EQ(DilateImage(dst, src, n) + DilateImage(inPlace, inPlace, n), 2);
      ASSERT_TRUE(Matches(dst, expected));
      ASSERT_TRUE(Matches(inPlace, expected));
    }
  }
}

TEST(Morphology, RepeatedPassesFollowTheRingRules) {
  for (const Size interior : kSizes) {
    const Picture src = Picture::Noise(Ringed(interior));
    const Picture old = Picture::Noise(src.Extent(), 2);
    Picture dilated = src;
    Picture eroded = src;
    Picture erodedInPlace = src;
    for (int n = 0; n <= 3; ++n) {
      const Picture a = src;
      const Picture b = old;
      const Picture c = src;
      ASSERT_EQ(DilateImageI(a, n) + ErodeImage(b, src, n) + ErodeImage(c, c, n), 3);
      ASSERT_TRUE(Matches(a, dilated));
      ASSERT_TRUE(Matches(b, eroded));
      ASSERT_TRUE(Matches(c, erodedInPlace));
      dilated = Pass(src, dilated, Greatest);
      // Passes alternate between two images, so the ring comes from the old destination after an
      // odd number of passes and from the source after an even one. The ring matters beyond
      // itself, since the next pass reads it. In place there is one image, and its ring never
      // changes.
      eroded = Pass(n % 2 == 0 ? old : src, eroded, Least);
      erodedInPlace = Pass(src, erodedInPlace, Least);
    }
  }
}

TEST(Morphology, AnyNumberOfPassesEnds) {
  const Picture src = Picture::Noise({17, 3});
  const Picture old = Picture::Noise(src.Extent(), 2);
  Picture dilated = src;
  Picture eroded = src;
  // 51 is odd like INT_MAX, so erosion ends with the ring of `old` in both. An extreme spreads by
  // one column per pass along an interior of 15 x 1, so the interiors have settled well before the
  // last pass.
  for (int n = 0; n < 51; ++n) {
    dilated = Pass(src, dilated, Greatest);
    eroded = Pass(n % 2 == 0 ? old : src, eroded, Least);
  }
  // Erosion has to come first, because it reads `src`, which the dilation then overwrites.
  ASSERT_EQ(ErodeImage(old, src, INT_MAX), 1);
  ASSERT_EQ(DilateImageI(src, INT_MAX), 1);
  EXPECT_TRUE(Matches(old, eroded));
  EXPECT_TRUE(Matches(src, dilated));
}

Picture Morphed(const Picture& dst, const Picture& src, int op) {
  // Operations 0 to 2 work on the interior alone and never see the source's ring, whereas 3 and 4
  // read it through Pass. The ring of the result is the destination's, apart from alpha in
  // operation 2, which is the source's throughout. Operations 3 and 4 keep the destination's
  // alpha, and 0 and 1 filter alpha like a colour.
  const Picture inner = Interior(src);
  const auto gradient = [](const Window& w) { return Greatest(w) - Least(w); };
  if (op == 0) return dst.With(Filtered(Filtered(inner, 1, Least), 1, Greatest), 1, 1);
  if (op == 1) return dst.With(Filtered(Filtered(inner, 1, Greatest), 1, Least), 1, 1);
  if (op == 2) return WithAlphaOf(src, dst.With(Filtered(inner, 1, gradient), 1, 1));
  return WithAlphaOf(dst, Pass(dst, src, op == 3 ? Greatest : Least));
}

TEST(Morphology, TheFiveOperations) {
  for (const Size interior : kSizes) {
    const Picture src = Picture::Noise(Ringed(interior));
    for (int op = 0; op <= 4; ++op) {
      const Picture dst = Picture::Noise(src.Extent(), 2);
      const Picture expected = Morphed(dst, src, op);
      const Picture inPlace = src;
      ASSERT_EQ(MorphImage(dst, src, op) + MorphImage(inPlace, inPlace, op), 2);
      ASSERT_TRUE(Matches(dst, expected)) << op;
      ASSERT_TRUE(Matches(inPlace, Morphed(src, src, op))) << op;
    }
  }
}

TEST(Morphology, SizesAndFailures) {
  const Picture src = Picture::Noise({5, 5});
  const Picture larger = Picture::Noise({7, 6}, 2);
  const Picture smaller({5, 4});
  const Picture thin({2, 9});
  EXPECT_TRUE(FailsQuietly([&] {
    // With n = 0 a smaller destination is refused, not enlarged, although an empty one is
    // accepted. `thin` is two pixels wide and so has no interior to write.
    return DilateImage(smaller, src, 0) || DilateImage(Picture::WithDepth({5, 5}, 24), src, 0) ||
           DilateImage(src, src, -1) || DilateImage(src, src, INT_MAX) || DilateImageI(thin, 1) ||
           ErodeImage(smaller, src, 1) || ErodeImage(larger, src, 2) || ErodeImage(src, src, -1) ||
           MorphImage(larger, src, 2);
  }));
  EXPECT_TRUE(Matches(src, Picture::Noise({5, 5})));
  // A negative count means no passes here and succeeds even without an interior, while DilateImage
  // refuses -1.
  EXPECT_EQ(DilateImageI(thin, -3), 1);

  const Picture expected = Pass(larger.With(src), src, Least);
  ASSERT_EQ(DilateImage(larger, src, 0) + ErodeImage(larger, src, 1), 2);
  EXPECT_TRUE(Matches(larger, expected));

  EXPECT_TRUE(FailsWith("ImageIpp_ErodeImageOne", kSizeError, [&] { return ErodeImage(thin, thin, 3); }));
  EXPECT_TRUE(FailsWith("ImageIpp_MorphImage", kSizeError, [&] { return MorphImage(thin, thin, 0); }));
  EXPECT_TRUE(FailsWith("ImageIpp_MorphImage", kUnknownError, [&] { return MorphImage(src, src, 5); }));
  EXPECT_TRUE(
      ChecksBothImages([](DibHandle a, DibHandle b) { return ErodeImage(a, b, 1) || MorphImage(a, b, 0); }));
  EXPECT_TRUE(RefusesBadHandles(
      {5, 5}, [&](DibHandle bad) { return DilateImage(src, bad, 1) || DilateImageI(bad, 0); }));
}

// The masks live in byte 0 of pictures.
Picture Framed(const Picture& src, const int (&color)[4], int f) {
  // Works on a canvas with 2f spare pixels per side, so that windows near the shape have room, and
  // returns it with f cut off again.
  const Size size{src.Width() + 4 * f, src.Height() + 4 * f};
  const auto mean = [&](const Picture& mask, int r) {
    return Filtered(
        size, r, [&](int x, int y) { return mask.OrZero(x, y); }, Mean);
  };
  const auto above = [&](const Picture& mask, int c, int limit) {
    return Picture::FromBytes(size, [&](int x, int y, int) { return mask(x, y)[c] > limit ? 255 : 0; });
  };
  const Picture opaque = above(Picture(size).With(src, 2 * f, 2 * f), 3, 50);
  // From the inside out: spread the opaque shape by f, keep the pixels whose window is more than
  // about half covered, then soften the edge with a radius of 1. Mean truncates, so for f = 8 a
  // lone opaque pixel gives 255 / 289 = 0 and vanishes, while for f = 3 it gives 255 / 49 = 5 and
  // spreads.
  const Picture soft = mean(above(mean(above(mean(opaque, f), 0, 0), f), 0, 128), 1);
  return Picture::FromBytes({size.w - 2 * f, size.h - 2 * f}, [&](int x, int y, int c) {
    const int m = soft(x + f, y + f)[0];
    // The mask scales alpha alone: a colour alpha of 128 under a mask of 85 gives 42. Where the
    // mask is 0, the colour is cleared as well.
    return m == 0 ? 0 : c == 3 ? color[3] * m / 255 : color[c];
  });
}

TEST(Frame, FollowsTheOpaqueShape) {
  const int color[4] = {10, 256 + 20, -1, 128};
  for (const Size size : kSizes) {
    const Picture noise = Picture::Noise(size);
    // Alpha 51 just passes the limit of 50 and alpha 50 just misses it. Few noise levels are below
    // 12, so opaque pixels are sparse.
    const Picture src =
        Picture::FromBytes(size, [&](int x, int y, int) { return noise(x, y)[0] < 12 ? 51 : 50; });
    for (const int f : {0, 1, 2, size.w == 33 ? 8 : 3}) {
      const Picture dst = Picture::Empty();
      const Picture inPlace = src;
      ASSERT_EQ(MakeImageFrame(dst, src, color, f) + MakeImageFrame(inPlace, inPlace, color, f), 2);
      ASSERT_TRUE(Matches(dst, f == 0 ? src : Framed(src, color, f))) << f;
      ASSERT_TRUE(Matches(inPlace, dst));
    }
  }
}

TEST(Frame, ASquareGetsSoftCornersAndSurvivesFailures) {
  const int color[4] = {1, 2, 3, 255};
  const Picture image({4, 4}, {9, 9, 9, 255});
  EXPECT_TRUE(FailsQuietly([&] {
    return MakeImageFrame(image, image, nullptr, 1) || MakeImageFrame(image, image, color, -1) ||
           MakeImageFrame(image, image, color, INT_MAX) || MakeImageFrame(nullptr, image, color, 1);
  }));
  ASSERT_EQ(MakeImageFrame(image, image, color, 1), 1);
  // Spreading makes a 6 x 6 square, whose corners are then dropped because 4 of 9 covered gives
  // 113, not above 128. Softening leaves 3 of 9 = 85 at the corner, 6 of 9 = 170 along the side
  // and 255 inside.
  EXPECT_EQ(image(0, 0), (Pixel{1, 2, 3, 85}));
  EXPECT_EQ(image(2, 0)[3], 170);
  EXPECT_EQ(image(2, 2)[3], 255);
}

}  // namespace
