/*
 * Checks the three scaling and turning functions on single planes, against curves and formulas
 * computed by the test kit or here. Each test builds a Call from a source and a destination plane,
 * changes the fields it cares about, and runs one or more functions with the rest left valid. A
 * status of 0 means success. Samples count as centred at half positions, so column 0 lies at 0.5.
 */
#include "platform/dibscale.h"

#include <numbers>

#include "kit/planes.h"

using namespace kit;

namespace {

constexpr std::pair<int, Curve> kCurves[] = {
    {IPPI_INTER_NN, Curve::kNearest}, {IPPI_INTER_LINEAR, Curve::kLinear}, {IPPI_INTER_CUBIC, Curve::kCubic}};

// Defaults to the whole source and the whole destination. `roi` is computed from `size`, so `size`
// must stay declared before it.
struct Call {
  Call(const Plane& from, const Plane& to)
      : src(from.Data()),
        size{from.Extent().w, from.Extent().h},
        srcStep(from.Pitch()),
        roi(WholeOf(size)),
        dst(to.Data()),
        dstStep(to.Pitch()),
        room{0, 0, to.Extent().w, to.Extent().h} {}

  int Resize(double x, double y) const {
    return DibScaleResize(src, size, srcStep, roi, dst, dstStep, SizeOf(room), x, y, interpolation);
  }
  // The vertical position comes before the horizontal one, the reverse of Rotate.
  int ResizeAbout(double factor, double down, double across) const {
    return DibScaleResizeCenter(src, size, srcStep, roi, dst, dstStep, SizeOf(room), factor, factor, down,
                                across, interpolation);
  }
  int Rotate(double angle, double x, double y) const {
    return DibScaleRotate(src, size, srcStep, roi, dst, dstStep, room, angle, x, y, interpolation);
  }

  const uint8_t* src;
  IppiSize size;
  int srcStep;
  IppiRect roi;
  uint8_t* dst;
  int dstStep;
  IppiRect room;
  int interpolation = IPPI_INTER_LINEAR;
};

TEST(DibScale, ResizeFollowsItsCurveBetweenAnyTwoSizes) {
  for (const Size from : kSizes) {
    const Plane src = Plane::Noise(from, 1);
    for (const Size to : kSizes) {
      for (const auto& [interpolation, curve] : kCurves) {
        const Plane dst(to, 2);
        Call call(src, dst);
        call.interpolation = interpolation;
        ASSERT_EQ(call.Resize(1.0 * to.w / from.w, 1.0 * to.h / from.h), 0);
        ASSERT_TRUE(IsScaled(dst, src, curve)) << from << " to " << to << " by " << interpolation;
      }
    }
  }
}

TEST(DibScale, NearestTakesTheLaterSampleAtEveryTie) {
  for (int from = 2; from <= 60; from += 2) {
    const Plane src = Plane::FromBytes({from, 1}, [](int x, int) { return x; });
    for (int to = 1; to <= 60; ++to) {
      const Plane dst({to, 1});
      Call call(src, dst);
      call.interpolation = IPPI_INTER_NN;
      ASSERT_EQ(call.Resize(1.0 * to / from, 1), 0);
      for (int x = 0; x < to; ++x)
        ASSERT_EQ(dst(x, 0), (2 * x + 1) * from / (2 * to)) << from << " to " << to;
    }
  }
}

TEST(DibScale, TheScaledSizeIsRoundedAndCutToTheRegion) {
  const Plane src = Plane::FromBytes({10, 10}, [](int, int) { return 7; });
  // The side is 10 * factor: 3.4 becomes 3, 3.6 becomes 4, and 20 is cut to 8. Ten times 1e308
  // overflows to infinity and must still give 8, while 1e-308 rounds to 0, which succeeds and
  // writes nothing.
  for (const auto& [factor, side] : {std::pair{0.34, 3}, {0.36, 4}, {2.0, 8}, {1e308, 8}, {1e-308, 0}}) {
    const Plane dst({8, 8});
    ASSERT_EQ(Call(src, dst).Resize(factor, factor), 0);
    const auto expected = [end = side](int x, int y) { return x < end && y < end ? 7 : kUntouched; };
    EXPECT_TRUE(Matches(dst, Plane::FromBytes({8, 8}, expected))) << factor;
  }
}

TEST(DibScale, ResizeAboutACentrePutsTheRegionsMiddleThere) {
  const Plane src = Plane::Noise({30, 20});
  const Plane scaled = Scaled(Cropped(src, {3, 5, 20, 12}), {30, 18}, Curve::kLinear);
  // The scaled region is 30 by 18, so its top left is the centre less (15, 9). The first centre
  // gives (5, 3) and fits, the next two are cut at two sides each, and the last misses the plane.
  for (const IppiPoint centre : {IppiPoint{20, 12}, {4, 22}, {38, -2}, {500, 0}}) {
    const Plane dst({40, 25});
    Call call(src, dst);
    call.roi = {3, 5, 20, 12};
    ASSERT_EQ(call.ResizeAbout(1.5, centre.y, centre.x), 0);
    EXPECT_TRUE(Matches(dst, Placed(scaled, {40, 25}, centre.x - 15, centre.y - 9), 1));
  }
}

TEST(DibScale, RotationFollowsItsFormulaWithinTheRectangle) {
  const Plane src = Plane::Noise({30, 20});
  const Plane part = Cropped(src, {3, 5, 21, 12});
  const double cases[][3] = {{90, 0, 23},    {450, 15, 10}, {270, 24, -3}, {-90, 10, 9}, {90, 1e300, 0},
                             {90, 4.25, 20}, {180, 22, 15}, {0, 1, 1},     {31, 2, 12}};
  for (const auto& turn : cases) {
    for (const auto& way : {kCurves[0], kCurves[1]}) {
      const Plane dst({26, 24});
      Call call(src, dst);
      call.roi = {3, 5, 21, 12};
      call.room = {2, 3, 20, 18};
      call.interpolation = way.first;
      ASSERT_EQ(call.Rotate(turn[0], turn[1], turn[2]), 0);

      const double radians = turn[0] * std::numbers::pi / 180;
      // The shift is where the region's top left corner lands. For {90, 0, 23}, x = 22.5 - row and
      // y = column + 0.5, so the 21 by 12 region fills rows 2 to 22 and columns 0 to 11. `whole`
      // ignores `room`, which the crop below applies.
      const Plane whole = Plane::FromBytes(dst.Extent(), [&](int column, int row) {
        const double dx = column + 0.5 - turn[1], dy = row + 0.5 - turn[2];
        const double x = dx * std::cos(radians) - dy * std::sin(radians);
        const double y = dx * std::sin(radians) + dy * std::cos(radians);
        return x >= 0 && x < 21 && y >= 0 && y < 12 ? SampleAt(part, way.second, x, y) : kUntouched;
      });
      EXPECT_TRUE(Matches(dst, Placed(Cropped(whole, {2, 3, 20, 18}), dst.Extent(), 2, 3), 1)) << turn[0];
    }
  }
}

TEST(DibScale, RefusesBadArgumentsAndWritesNothing) {
  const Plane src = Plane::Noise({8, 8}), dst({8, 8});
  // Each fault breaks one field for planes of 8 by 8. A `roi.y` of 1 pushes the region one row
  // out, and a step of 2^28 over 8 rows makes 2^31 bytes, beyond an int.
  void (*const faults[])(Call&) = {
      [](Call& c) { c.src = nullptr; },     [](Call& c) { c.dst = nullptr; },
      [](Call& c) { c.srcStep = 7; },       [](Call& c) { c.dstStep = -8; },
      [](Call& c) { c.roi.width = 0; },     [](Call& c) { c.roi.y = 1; },
      [](Call& c) { c.room.height = 0; },   [](Call& c) { c.dstStep = 1 << 28; },
      [](Call& c) { c.interpolation = 3; },
  };
  for (const auto& spoil : faults) {
    Call call(src, dst);
    spoil(call);
    // The && requires a nonzero status from all three functions.
    EXPECT_TRUE(call.Resize(1, 1) && call.ResizeAbout(1, 4, 4) && call.Rotate(90, 0, 8)) << &spoil - faults;
  }

  const Call call(src, dst);
  for (const double bad : {0.0, -1.0, HUGE_VAL, std::nan("")}) {
    EXPECT_TRUE(call.Resize(bad, 1) && call.Resize(1, bad) && call.ResizeAbout(bad, 4, 4)) << bad;
    // 0 and -1 are bad as factors but valid as angles and positions, so only the infinity and the
    // NaN go on.
    if (std::isfinite(bad)) continue;
    EXPECT_TRUE(call.ResizeAbout(1, bad, 4) && call.Rotate(bad, 0, 8) && call.Rotate(90, bad, 8)) << bad;
  }
  EXPECT_TRUE(IsUntouched(dst));
}

}  // namespace
