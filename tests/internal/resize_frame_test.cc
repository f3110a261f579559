/*
 * Checks the scaling of planar frames against reference scaling from the test kit: which curve
 * each mode selects, where a fitted picture lands, and what is left in the destination when a call
 * fails. Frames are turned into argument lists, with luma either among the plane pointers or in
 * the descriptor, and the planes are compared after the call.
 */
#include "yuv/resize_frame.h"

#include "kit/planes.h"

using namespace kit;
using namespace telva;

namespace {

// Moves luma out of the arguments and into the descriptor.
FrameArguments WithOwnLuma(Frame& frame) {
  // The descriptor is changed in the caller's frame, not in a copy, so the frame has to outlive
  // the call and keeps its luma pointer there afterwards.
  FrameArguments arguments = frame;
  frame.desc.data = std::exchange(arguments.data[0], nullptr);
  frame.desc.pitch = std::exchange(arguments.pitch[0], 0);
  return arguments;
}

int ResizeFour(const FrameArguments& s, const FrameArguments& d, int mode) {
  return ResizeFourPlanes(s.desc, s.data[0], s.data[1], s.data[2], s.data[3], s.pitch[0], s.pitch[1],
                          s.pitch[2], s.pitch[3], d.desc, d.data[0], d.data[1], d.data[2], d.data[3],
                          d.pitch[0], d.pitch[1], d.pitch[2], d.pitch[3], mode);
}

// The paddings differ, so a width of 35 gives pitches of 36, 37, 38 and 39, and a pitch used for
// the wrong plane shows up as a mismatch.
Frame FourBlankPlanes(Size size) {
  return {Describe(size), {Plane(size, 1), Plane(size, 2), Plane(size, 3), Plane(size, 4)}};
}

TEST(ResizeYV12Planes, IsBilinearOrElseNearest) {
  Frame src = Frame::Noise({21, 15}, 1);
  // The range runs one past 0 to 3 at both ends: -1 and 4 must still succeed, as nearest.
  for (int mode = -1; mode <= 4; ++mode) {
    Frame dst = Frame::Blank({35, 10}, 2);
    ASSERT_EQ(CallWithFrames(ResizeYV12Planes, WithOwnLuma(src), WithOwnLuma(dst), mode), 1);
    const Curve curve = mode == 0 || mode == 2 ? Curve::kLinear : Curve::kNearest;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsScaled(dst.planes[i], src.planes[i], curve)) << mode;
  }
}

TEST(ResizeFourPlanes, GivesEveryPlaneTheFullGeometry) {
  Frame src = FourBlankPlanes({21, 15});
  // Padding and seed both follow the index, so no two source planes share a pitch or their noise.
  for (int i = 0; i < 4; ++i) src.planes[i] = Plane::Noise({21, 15}, i, i);
  const Curve curves[] = {Curve::kLinear, Curve::kNearest, Curve::kLinear, Curve::kCubic};
  for (int mode = 0; mode < 4; ++mode) {
    const Frame dst = FourBlankPlanes({35, 10});
    // Mode 5 reports success and yet writes nothing, so a result of 1 alone does not prove that
    // the planes were filled.
    EXPECT_TRUE(ResizeFour(src, dst, 5) == 1 && dst.IsBlank());
    ASSERT_EQ(ResizeFour(src, dst, mode), 1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(IsScaled(dst.planes[i], src.planes[i], curves[mode])) << mode;
  }
}

TEST(FitYV12ForRotation, CentresThePictureAtTheFitFactor) {
  Frame src = Frame::Noise({48, 24}, 1);
  for (const int angle : {90, 180}) {
    Frame dst = Frame::Blank({64, 32}, 2);
    ASSERT_EQ(CallWithFrames(FitYV12ForRotation, WithOwnLuma(src), WithOwnLuma(dst), 1, angle), 1);
    for (int i = 0; i < 3; ++i) {
      const Size room = dst.planes[i].Extent();
      // A quarter turn halves the sides and a half turn keeps them. Luma of 48 x 24 becomes 24 x
      // 12 at 90 degrees and starts at (20, 10) in the 64 x 32 room; at 180 degrees it starts at
      // (8, 4).
      const Size size = angle == 90 ? Halved(src.planes[i].Extent()) : src.planes[i].Extent();
      const Plane scaled = Scaled(src.planes[i], size, Curve::kLinear);
      EXPECT_TRUE(
          Matches(dst.planes[i], Placed(scaled, room, (room.w - size.w) / 2, (room.h - size.h) / 2), 1));
    }
  }
}

TEST(FrameVariants, ReportFailures) {
  using Variant = int (*)(const FrameArguments&, const FrameArguments&);
  const Variant variants[] = {
      [](auto& s, auto& d) { return CallWithFrames(ResizeYV12Planes, s, d, 0); },
      [](auto& s, auto& d) { return CallWithFrames(FitYV12ForRotation, s, d, 0, 90); },
      [](auto& s, auto& d) { return ResizeFour(s, d, 0); },
  };
  for (const Variant variant : variants) {
    Frame src = Frame::Noise({8, 8}), dst = FourBlankPlanes({8, 8});
    for (Plane& plane : src.planes) plane = Plane::Noise({8, 8});
    src.desc = Describe(src.planes[0]);
    FrameArguments s = src;
    s.desc = nullptr;
    EXPECT_EQ(variant(s, dst), 0);
    for (const Rect region : {Rect{0, 0, 8, 1}, Rect{0, 1, 8, 8}}) {
      dst.desc = Describe(dst.planes[0], region);
      EXPECT_EQ(variant(src, dst), 0);
    }
    // Covers the three refusals above together: a missing descriptor or a bad region must be found
    // before any plane is written.
    EXPECT_TRUE(dst.IsBlank());

    dst.desc = Describe(dst.planes[0]);
    s = src;
    // Luma is now absent from both places where a call could look for it.
    s.data[0] = src.desc.data = nullptr;
    EXPECT_EQ(variant(s, dst), 0);
    // The call fails for want of luma, but both chroma planes have been written all the same.
    EXPECT_FALSE(IsUntouched(dst.planes[1]) || IsUntouched(dst.planes[2]));
  }
}

}  // namespace
