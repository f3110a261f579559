/*
 * Runs the scaling kernels on small pictures and compares the results byte for byte. Most tests go
 * through Apply, which places source and background in larger planes, turns them upside down if
 * the kernel's Layout asks for it, calls the kernel and checks the margins before it cuts out the
 * result. Expected figures are written out or taken from a simpler kernel. Pictures are given top
 * row first, and the width of a plane counts bytes.
 */
#include "yuv/plane_kernels.h"

#include "kit/planes.h"

using namespace kit;
using namespace telva;

namespace {

using Kernel = int (*)(const PlaneDesc*, const PlaneDesc*);

// How a kernel sees its planes.
struct Layout {
  int srcBytes;
  int dstBytes;
  bool bottomUp;
  // Regions are given in luma, so a plane of halved chroma has two of these for each sample.
  int lumaPerSample = 1;
};

constexpr Layout kBottomUp8{1, 1, true}, kBottomUp32{4, 4, true}, kMask{1, 4, true}, kTopDown{1, 1, false},
    kChroma{1, 1, false, 2};

constexpr std::pair<Kernel, Layout> kKernels[] = {
    {ScaleBilinear8, kBottomUp8},      {ScaleBilinear32, kBottomUp32},    {ScaleBlendBilinear32, kBottomUp32},
    {ScaleNearest32, kBottomUp32},     {ScaleMaskToAlphaBilinear, kMask}, {ScaleMaskToAlphaNearest, kMask},
    {ScaleChromaBilinear420, kChroma}, {ScaleChromaNearest420, kChroma},  {ScaleBoxAverage8, kTopDown},
    {ScaleNearestTable8, kTopDown}};

Plane Flipped(const Plane& plane, bool flip) {
  return Plane::FromBytes(plane.Extent(),
                          [&](int x, int y) { return plane(x, flip ? plane.Extent().h - 1 - y : y); });
}

// The picture that a kernel makes of two others, all top row first. Each lies in a larger plane, whose
// margin in the destination must stay as it was.
Plane Apply(const std::function<int(const PlaneDesc*, const PlaneDesc*)>& kernel, Layout layout,
            const Plane& source, const Plane& background) {
  const auto embed = [&](const Plane& picture, int bytes, int left, int top) {
    // The margins are four pixels and five rows, unevenly split, so that a kernel starting at the
    // wrong corner shows.
    const Size size{picture.Extent().w + 4 * bytes, picture.Extent().h + 5};
    Plane plane = Flipped(Placed(picture, size, left * bytes, top), layout.bottomUp);
    const int k = layout.lumaPerSample;
    const PlaneDesc desc =
        Describe(plane, {left * k, top * k, picture.Extent().w / bytes * k, picture.Extent().h * k});
    return std::pair{std::move(plane), desc};
  };
  const auto src = embed(source, layout.srcBytes, 3, 1);
  const auto dst = embed(background, layout.dstBytes, 1, 2);
  EXPECT_EQ(kernel(&src.second, &dst.second), 1);

  const Plane whole = Flipped(dst.first, layout.bottomUp);
  Plane result = Cropped(whole, {layout.dstBytes, 2, background.Extent().w, background.Extent().h});
  // Putting the result back into an empty plane must give the whole again, so a byte written
  // outside the region shows up here.
  EXPECT_TRUE(Matches(whole, Placed(result, whole.Extent(), layout.dstBytes, 2)));
  return result;
}

Plane Pixels(Size size, const std::function<Pixel(int x, int y)>& pixel) {
  return Plane::FromBytes({size.w * 4, size.h}, [&](int x, int y) { return pixel(x / 4, y)[x % 4]; });
}

Plane Square() { return {{0, 100}, {200, 40}}; }

TEST(PlaneKernels, EightBitFigures) {
  const auto check = [](Kernel kernel, Layout layout, const Plane& src, const Plane& expected) {
    return Matches(Apply(kernel, layout, src, Plane(expected.Extent())), expected);
  };
  const Plane ramp{{0, 1, 2, 3, 4, 5, 6, 7}};
  // The middle is (50 + 120) / 2 = 85. The last row and column are not interpolated along
  // themselves but take the earlier sample, so the bottom middle is 200 and not 120.
  EXPECT_TRUE(check(ScaleBilinear8, kBottomUp8, Square(), {{0, 50, 100}, {100, 85, 100}, {200, 200, 40}}));
  // Rounding only once would make the middle 1.
  EXPECT_TRUE(check(ScaleBilinear8, kBottomUp8, {{0, 1}, {0, 3}}, {{0, 0, 1}, {0, 0, 1}, {0, 0, 3}}));
  EXPECT_TRUE(check(ScaleBoxAverage8, kTopDown, Square(), {{0, 50, 100}, {100, 85, 70}, {200, 200, 40}}));
  // Even at equal size the box takes in the right and lower neighbours: (0 + 100 + 200 + 40) / 4 =
  // 85 and (100 + 40) / 2 = 70. The last row is taken as it is.
  EXPECT_TRUE(check(ScaleBoxAverage8, kTopDown, Square(), {{85, 70}, {200, 40}}));
  EXPECT_TRUE(check(ScaleNearestTable8, kTopDown, Square(), {{0, 100, 100}, {200, 40, 40}, {200, 40, 40}}));
  // The step is 8 / 4 = 2, but the last column takes the last sample, hence 7 and not 6.
  EXPECT_TRUE(check(ScaleNearestTable8, kTopDown, ramp, {{0, 2, 4, 7}}));
  // The one row is also the last, so it takes the lower row of the source.
  EXPECT_TRUE(check(ScaleNearestTable8, kTopDown, Square(), {{200, 200, 40, 40, 40, 40, 40, 40}}));
  // Positions are stepped in luma by 3 / 7. Column 2 is luma 4 and falls on 1.71, between luma 1
  // and 2, which belong to different samples, hence 71. Column 1 falls on 0.86, where both
  // neighbours share the first sample.
  EXPECT_TRUE(check(ScaleChromaBilinear420, kChroma, Square(),
                    {{0, 0, 71, 100}, {0, 0, 71, 100}, {142, 142, 80, 57}, {200, 200, 200, 40}}));
  EXPECT_TRUE(check(ScaleChromaNearest420, kChroma, Square(),
                    {{0, 0, 0, 100}, {0, 0, 0, 100}, {0, 0, 0, 100}, {200, 200, 200, 40}}));
}

TEST(PlaneKernels, ColoursAreInterpolatedOneByOneAndAlphaNever) {
  const Plane src = Plane::Noise({2 * 4, 2});
  const auto nearest = [&](int x, int y) { return src(x / 8 * 4 + x % 4, y / 2); };
  EXPECT_TRUE(
      Matches(Apply(ScaleNearest32, kBottomUp32, src, Plane({12, 3})), Plane::FromBytes({12, 3}, nearest)));

  // Each colour has to match the 8-bit kernel run on that channel alone; alpha comes from the
  // nearest pixel.
  const Plane expected = Plane::FromBytes({12, 3}, [&](int x, int y) {
    const Plane channel = Plane::FromBytes({2, 2}, [&](int i, int j) { return src(i * 4 + x % 4, j); });
    return x % 4 == 3 ? nearest(x, y) : Apply(ScaleBilinear8, kBottomUp8, channel, Plane({3, 3}))(x / 4, y);
  });
  EXPECT_TRUE(Matches(Apply(ScaleBilinear32, kBottomUp32, src, Plane({12, 3})), expected));
}

TEST(PlaneKernels, TheBlendLeavesTheAlphaOfItsEdges) {
  const Plane src = Pixels({2, 2}, [](int, int) { return Pixel{200, 200, 200, 128}; });
  const Plane background = Pixels({3, 4}, [](int, int) { return Pixel{10, 20, 30, 40}; });
  // With an alpha of 128 about half of each colour is taken: 10 + 190 * 128 / 255 = 105. The last
  // row and column are blended too but keep their alpha of 40.
  const Plane expected = Pixels({3, 4}, [](int x, int y) {
    return Pixel{105, 110, 115, uint8_t(x < 2 && y < 3 ? 147 : 40)};
  });
  EXPECT_TRUE(Matches(Apply(ScaleBlend32, kBottomUp32, src, background), expected));

  const Plane opaque = Pixels({2, 2}, [](int x, int y) { return Pixel{Square()(x, y), 0, 0, 255}; });
  EXPECT_EQ(Apply(ScaleBlend32, kBottomUp32, opaque, Plane({12, 3}))(4, 1), 85);
}

TEST(PlaneKernels, MasksSetAlphaAndClearWhereTheyAreZero) {
  const auto withAlpha = [](const Plane& alpha) {
    return Pixels({3, 3}, [&](int x, int y) {
      // Where the new alpha comes to zero the colours go as well.
      return alpha(x, y) ? Pixel{10, 20, 30, alpha(x, y)} : Pixel{};
    });
  };
  const Plane mask{{0, 255}, {128, 64}};
  const Plane image = withAlpha(Plane({3, 3}, 0, 200));
  // This kernel multiplies the mask into the alpha of 200, so the top middle is 127 * 200 / 255 =
  // 99; the nearest one below replaces the alpha instead.
  EXPECT_TRUE(Matches(Apply(ScaleMaskToAlpha, kMask, mask, image),
                      withAlpha({{0, 99, 200}, {50, 87, 200}, {100, 100, 50}})));
  EXPECT_TRUE(Matches(Apply(ScaleMaskToAlphaNearest, kMask, mask, image),
                      withAlpha({{0, 0, 255}, {0, 0, 255}, {128, 128, 64}})));
}

TEST(PlaneKernels, EqualSizesCopy) {
  const Plane src = Plane::Noise({20, 7});
  // The box average is left out, as it changes the picture even at equal size.
  for (const auto& [kernel, layout] : {std::pair<Kernel, Layout>{ScaleBilinear8, kBottomUp8},
                                       {ScaleBilinear32, kBottomUp32},
                                       {ScaleChromaBilinear420, kChroma},
                                       {ScaleNearestTable8, kTopDown}}) {
    EXPECT_TRUE(Matches(Apply(kernel, layout, src, Plane({20, 7})), src));
  }
}

// The planes are no larger than the regions, and the source touches a guard page at either end in turn.
TEST(PlaneKernels, StayInsideTheirRegions) {
  for (const auto& [kernel, layout] : kKernels) {
    const int k = layout.lumaPerSample;
    for (const Size from : {Size{1, 1}, Size{2, 2}, Size{9, 1}, Size{8, 6}}) {
      for (const Size to : {Size{2, 2}, Size{3, 5}, Size{8, 6}, Size{17, 9}}) {
        for (const Guard side : {Guard::kBehind, Guard::kInFront}) {
          PlaneDesc src = Describe(from);
          // Odd luma sizes round up: 9 make 5 samples.
          src.pitch = (from.w + k - 1) / k * layout.srcBytes;
          src.data = AllocateGuarded(src.pitch * ((from.h + k - 1) / k), side);
          const Plane plane({(to.w + k - 1) / k * layout.dstBytes, (to.h + k - 1) / k});
          const PlaneDesc dst = Describe(plane, {0, 0, to.w, to.h});
          EXPECT_EQ(kernel(&src, &dst), 1);
          FreeGuarded(src.data);
        }
      }
    }
  }
}

TEST(PlaneKernels, RefuseWhatTheyCannotStep) {
  const Plane from = Plane::Noise({16, 4}), to({16, 4});
  const PlaneDesc src = Describe(from, {0, 0, 4, 4}), dst = Describe(to, {0, 0, 4, 4}),
                  null = Describe(Size{4, 4});
  const PlaneDesc narrow = Describe(to, {0, 0, 1, 4}), low = Describe(to, {0, 0, 4, 1});
  const PlaneDesc empty = Describe(from, {0, 0, 0, 4}), huge = Describe(from, {0, 0, 1 << 19, 4});
  for (const auto& [kernel, layout] : kKernels) {
    EXPECT_FALSE(kernel(&null, &dst) || kernel(&src, &null) || kernel(&empty, &dst) || kernel(&huge, &dst));
    // This kernel accepts a single row, as its one-row figure above shows; the others must refuse
    // a target of one column or row.
    if (kernel == ScaleNearestTable8) continue;
    EXPECT_FALSE(kernel(&src, &narrow) || kernel(&src, &low));
  }
  EXPECT_TRUE(IsUntouched(to));
}

TEST(PlaneKernels, SwitchesChooseByModeAndHaveNoCubic) {
  struct Switch {
    int (*byMode)(const PlaneDesc*, const PlaneDesc*, int);
    Layout layout;
    Kernel bilinear;
    Kernel nearest;
  };
  const Plane src = Plane::Noise({12, 3});
  for (const Switch& s :
       {Switch{ScalePlane8ByMode, kTopDown, ScaleBilinear8, ScaleNearestTable8},
        Switch{ScaleImage32ByMode, kBottomUp32, ScaleBilinear32, ScaleNearest32},
        Switch{ScaleChroma420ByMode, kChroma, ScaleChromaBilinear420, ScaleChromaNearest420}}) {
    const int k = s.layout.lumaPerSample;
    const PlaneDesc from = Describe(src, {0, 0, 3 * k, 3 * k});
    // Modes 0 and 2 both mean bilinear and 1 means nearest; the others tried here must give 0 and
    // leave the plane blank.
    for (int mode = -1; mode <= 4; ++mode) {
      const Plane actual({28, 5}), expected({28, 5});
      const PlaneDesc a = Describe(actual, {0, 0, 7 * k, 5 * k}),
                      e = Describe(expected, {0, 0, 7 * k, 5 * k});
      const Kernel kernel = mode == 1 ? s.nearest : mode == 0 || mode == 2 ? s.bilinear : nullptr;
      EXPECT_EQ(s.byMode(&from, &a, mode), kernel ? kernel(&from, &e) : 0);
      EXPECT_TRUE(Matches(actual, expected)) << mode;
    }
  }
}

}  // namespace
