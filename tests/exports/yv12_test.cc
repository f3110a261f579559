/*
 * Checks resizing and turning of YV12 frames plane by plane. A Frame owns the planes and a
 * selected region, and FrameArguments carries the pointers, pitches and descriptor passed to the
 * library, so a test can spoil the arguments and still inspect the frame. Resize handles four
 * planes and goes from region to region; Rotate handles three and places its result against a
 * corner of the whole frame. Planes are processed independently, so one can fail while the others
 * are written.
 */
#include <climits>

#include "kit/planes.h"

using namespace kit;

namespace {

// The fourth plane travels behind the common arguments, apart from the first three.
int Resize(const FrameArguments& s, const FrameArguments& d, int mode, int angle = 0) {
  return CallWithFrames(YUVImageResizeYV12, s, d, mode, angle, s.data[3], s.pitch[3], d.data[3], d.pitch[3]);
}

int Rotate(const FrameArguments& s, const FrameArguments& d, int angle, int mode = 0) {
  return CallWithFrames(YUVImageRotateYV12, s, d, mode, angle);
}

TEST(ResizeYV12, ScalesEachPlaneFromRegionToRegion) {
  const Curve curves[] = {Curve::kLinear, Curve::kNearest, Curve::kLinear, Curve::kCubic};
  Frame src = Frame::Noise({75, 41}, 3);
  src.Select({3, 5, 69, 31});
  for (int mode = 0; mode < 4; ++mode) {
    for (const Rect region : {Rect{0, 0, 101, 53}, Rect{7, 3, 35, 47}, Rect{99, 51, 2, 2}}) {
      Frame dst = Frame::Blank({101, 53}, 5);
      dst.Select(region);
      // Mode 1 gets -180 because an angle of 90 would make it shrink, as the next test shows. The
      // other modes get 90 and must ignore it.
      ASSERT_EQ(Resize(src, dst, mode, mode == 1 ? -180 : 90), 1);
      for (int i = 0; i < 4; ++i) {
        const Rect to = dst.RegionIn(i);
        const Plane written = Cropped(dst.planes[i], to);
        EXPECT_TRUE(IsScaled(written, Cropped(src.planes[i], src.RegionIn(i)), curves[mode]))
            << mode << ' ' << i;
        // Putting the written part back on an untouched plane shows that nothing outside the
        // region changed.
        EXPECT_TRUE(Matches(dst.planes[i], Placed(written, dst.planes[i].Extent(), to.x, to.y)));
      }
    }
  }
}

TEST(ResizeYV12, NearestShrinksByTheFitFactorIntoTheCorner) {
  const Frame src = Frame::Noise({50, 30});
  // Not just quarter turns have this effect: 45 does too, and so does INT_MIN, which cannot be
  // negated in an int. The first plane's result is 32 by 16 at the top left of 64 by 32.
  for (const int angle : {90, -90, 45, INT_MIN}) {
    const Frame dst = Frame::Blank({64, 32});
    ASSERT_EQ(Resize(src, dst, 1, angle), 1);
    for (int i = 0; i < 4; ++i) {
      const Size size = dst.planes[i].Extent();
      EXPECT_TRUE(
          Matches(dst.planes[i], Placed(Scaled(src.planes[i], Halved(size), Curve::kNearest), size, 0, 0)));
    }
  }
}

TEST(ResizeYV12, ReportsAFailedPlaneAndGoesOnButMaySkipTheFourth) {
  struct Fault {
    // Gets copies of the pointers and pitches, so the frames themselves stay whole.
    void (*spoil)(FrameArguments& s, FrameArguments& d, int plane);
    bool skipsFourth;
  };
  const Fault faults[] = {
      {[](auto& s, auto&, int i) { s.data[i] = nullptr; }, true},
      {[](auto&, auto& d, int i) { d.data[i] = nullptr; }, true},
      {[](auto& s, auto&, int i) { s.pitch[i] = 0; }, true},
      {[](auto&, auto& d, int i) { d.pitch[i] = INT_MIN; }, true},
      {[](auto& s, auto&, int i) { --s.pitch[i]; }, false},
      {[](auto&, auto& d, int i) { --d.pitch[i]; }, false},
      {[](auto& s, auto&, int i) { s.pitch[i] = INT_MAX; }, false},
      {[](auto&, auto& d, int i) { d.pitch[i] = INT_MAX; }, false},
  };
  Frame src = Frame::Noise({12, 8});
  // The region is 8 wide in a frame 12 wide, yet a pitch of 11 must be refused: the pitch is
  // measured against the plane, not the region.
  src.Select({0, 0, 8, 8});
  for (const Fault& fault : faults) {
    for (int bad = 0; bad < 4; ++bad) {
      Frame dst = Frame::Blank({10, 6});
      dst.Select({4, 2, 6, 4});
      FrameArguments s = src, d = dst;
      fault.spoil(s, d, bad);
      // A null pointer or a pitch of zero or less in the fourth plane means there is none, and the
      // call succeeds. The same fault in another plane, or any other bad pitch, makes it fail.
      EXPECT_EQ(Resize(s, d, 0), bad == 3 && fault.skipsFourth) << &fault - faults << ' ' << bad;
      // The remaining planes must be written in either case, those after the bad one included.
      for (int i = 0; i < 4; ++i) EXPECT_EQ(bool{IsUntouched(dst.planes[i])}, i == bad);
    }
  }
}

TEST(ResizeYV12, RefusesADestinationRegionOutsideItsFrame) {
  const Frame src = Frame::Noise({8, 8});
  Frame dst = Frame::Blank({8, 8}, 4);
  // The last two regions run one column and one row past the frame. The 4 bytes of padding do not
  // count as room for the extra column.
  for (const Rect region : {Rect{-1, 0, 4, 4}, Rect{0, -1, 4, 4}, Rect{1, 0, 8, 8}, Rect{0, 0, 8, 9}}) {
    dst.Select(region);
    EXPECT_EQ(Resize(src, dst, 0), 0);
  }
  EXPECT_TRUE(dst.IsBlank());
}

TEST(RotateYV12, MovesEverySampleAndFourTurnsRestoreTheFrame) {
  for (const Size size : {Size{2, 2}, Size{5, 3}, Size{139, 150}}) {
    for (const int angle : {90, 270}) {
      Frame frame = Frame::Noise(size);
      for (int mode = 0; mode < 4; ++mode) {
        Frame turned = Frame::Blank({frame.desc.height, frame.desc.width});
        FrameArguments s = frame, d = turned;
        // These pitches would be useless if they were read; turning must get its row lengths
        // elsewhere and still move every sample correctly.
        s.pitch = d.pitch = {-1, 0, 1000, 0};
        // Each turn uses another mode, which must make no difference. After four the frame has its
        // first shape and content again.
        ASSERT_EQ(Rotate(s, d, angle, mode), 1);
        for (int i = 0; i < 3; ++i) {
          EXPECT_TRUE(Matches(turned.planes[i], (angle == 90 ? TurnedLeft : TurnedRight)(frame.planes[i])));
        }
        frame = std::move(turned);
      }
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(Matches(frame.planes[i], Frame::Noise(size).planes[i]));
    }
  }
}

TEST(RotateYV12, PutsARegionAgainstACornerOfTheWholeFrame) {
  Frame src = Frame::Noise({41, 30});
  src.Select({3, 4, 25, 18});
  for (const Size size : {Size{31, 40}, Size{10, 13}}) {
    Frame left = Frame::Blank(size), right = Frame::Blank(size);
    // This region lies far off the frame, and turning must ignore its position.
    left.Select({500, -500, 2, 2});
    ASSERT_EQ(Rotate(src, left, 90), 1);
    ASSERT_EQ(Rotate(src, right, 270), 1);
    for (int i = 0; i < 3; ++i) {
      const Rect from = src.RegionIn(i);
      const Plane part = Cropped(src.planes[i], from);
      const Size to = left.planes[i].Extent();
      // A turn by 90 ends at the bottom left and one by 270 at the top right. In the 10 by 13
      // frame the part does not fit, so the offset becomes negative and the part is cut at the
      // frame's edge.
      EXPECT_TRUE(Matches(left.planes[i], Placed(TurnedLeft(part), to, 0, to.h - from.w)));
      EXPECT_TRUE(Matches(right.planes[i], Placed(TurnedRight(part), to, to.w - from.h, 0)));
    }
  }
}

TEST(RotateYV12, ReportsAFailedPlaneAndGoesOn) {
  const Frame src = Frame::Noise({8, 6});
  for (int bad = 0; bad < 3; ++bad) {
    const Frame dst = Frame::Blank({6, 8});
    FrameArguments s = src;
    s.data[bad] = nullptr;
    EXPECT_EQ(Rotate(s, dst, 90), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bool{IsUntouched(dst.planes[i])}, i == bad);
  }
}

TEST(YV12, AnUnknownModeOrAngleSucceedsAndWritesNothing) {
  const Frame src = Frame::Noise({8, 8}), dst = Frame::Blank({8, 8});
  for (const int mode : {4, -1}) EXPECT_EQ(Resize(src, dst, mode), 1);
  // The angle is matched as given, not reduced: -90 is not taken for 270, nor 450 for 90.
  for (const int angle : {0, 180, -90, 450}) EXPECT_EQ(Rotate(src, dst, angle), 1);
  EXPECT_TRUE(dst.IsBlank());
}

TEST(YV12, RefusesNullDescriptorsAndATinyDestination) {
  const Frame src = Frame::Noise({8, 8});
  Frame dst = Frame::Blank({8, 8});
  const auto refused = [](const FrameArguments& s, const FrameArguments& d) {
    return !Resize(s, d, 0) && !Rotate(s, d, 90);
  };
  FrameArguments none = dst;
  none.desc = nullptr;
  EXPECT_TRUE(refused(none, dst) && refused(src, none));
  // A region needs at least 2 samples each way, even for a turn, which does not care where the
  // region lies.
  for (const Rect region : {Rect{0, 0, 1, 8}, Rect{0, 0, 8, 1}}) {
    dst.Select(region);
    EXPECT_TRUE(refused(src, dst));
  }
  EXPECT_TRUE(dst.IsBlank());
}

TEST(YV12, RefusesExtremeGeometry) {
  using P = PlaneDesc;
  // Spoils one field at a time. As a source such a descriptor must be refused; as a destination it
  // must merely do no harm.
  for (const auto field : {&P::width, &P::height, &P::x, &P::y, &P::w, &P::h}) {
    for (const int value : {INT_MIN, -2, INT_MAX}) {
      const Frame good = Frame::Blank({8, 8});
      Frame bad = Frame::Blank({8, 8});
      bad.desc.*field = value;
      EXPECT_EQ(Resize(bad, good, 1, 90), 0);
      EXPECT_EQ(Rotate(bad, good, 90), 0);
      // Neither of these reads every field of its destination, so only the guard pages can judge them.
      Resize(good, bad, 1, 90);
      Rotate(good, bad, 270);
    }
  }
}

TEST(YV12, SurvivesOneFrameAsBothSourceAndDestination) {
  const Frame frame = Frame::Noise({130, 130});
  EXPECT_EQ(Resize(frame, frame, 3), 1);
  // At equal size each sample maps to itself, so the first plane can be compared. The later calls
  // overwrite what they read and are asked only to succeed.
  EXPECT_TRUE(Matches(frame.planes[0], Frame::Noise({130, 130}).planes[0]));
  EXPECT_EQ(Resize(frame, frame, 1, 90), 1);
  EXPECT_EQ(Rotate(frame, frame, 90), 1);
}

}  // namespace
