/*
 * Checks cropping and mirroring against pictures built by direct pixel lookup. Mirroring is tried
 * through three routes, into a new image, into another one and in place, which must agree on both
 * the pixels and on when to refuse. A refused mirror must leave its destination as it was.
 */
#include <climits>

#include "kit/picture.h"

using namespace kit;

namespace {

TEST(Crop, CountsRowsFromTheBottomAndStaysInside) {
  const Picture src = Picture::Noise({20, 10});
  EXPECT_TRUE(Matches(Picture(ippCropRect(src, 3, 1, 17, 4)), src.Cropped(3, 1, {17, 4})));
  EXPECT_TRUE(Matches(Picture(ippCropRect(src, 0, 0, 20, 10)), src));

  // The first four reach one pixel beyond an edge. In the last, 1 + INT_MAX would overflow if the
  // right edge were computed as an int.
  const std::array<int, 4> outside[] = {
      {-1, 0, 2, 2}, {0, -1, 2, 2}, {19, 0, 2, 2}, {0, 9, 2, 2}, {1, 0, INT_MAX, 1}};
  for (const auto& r : outside) {
    EXPECT_TRUE(FailsQuietly([&] { return ippCropRect(src, r[0], r[1], r[2], r[3]); }));
  }
  // An empty or negative size is logged as an error, while the rectangles above fail without a log
  // entry.
  EXPECT_TRUE(FailsWith("TelvaIpp_ippCropRect", kSizeError, [&] { return ippCropRect(src, 0, 0, 0, 2); }));
  EXPECT_TRUE(FailsWith("TelvaIpp_ippCropRect", kSizeError, [&] { return ippCropRect(src, 0, 0, 2, -1); }));
  EXPECT_TRUE(RefusesBadHandles({4, 4}, [](DibHandle h) { return ippCropRect(h, 0, 0, 1, 1); }));
}

TEST(Mirror, EveryModeIntoANewImageAnotherAndItself) {
  std::vector<Size> sizes(std::begin(kSizes), std::end(kSizes));
  sizes.push_back({2501, 3});  // In place, a row this long is exchanged piece by piece.
  for (const Size size : sizes) {
    for (const int mode : {0, 1, 2, 7}) {
      SCOPED_TRACE(testing::Message() << size << ", mode " << mode);
      // Mode 0 swaps columns, 1 swaps rows and 2 swaps both. Mode 7 stands for a value outside
      // that range and acts like 1.
      const bool columns = mode == 0 || mode == 2, rows = mode != 0;
      // A direction to be mirrored needs at least two pixels. An image one pixel wide fails in
      // modes 0 and 2 but still works in mode 1.
      const bool possible = !(columns && size.w == 1) && !(rows && size.h == 1);
      const Picture src = Picture::Noise(size), other = src, itself = src;
      const Picture mirrored = Picture::FromPixels(
          size, [&](int x, int y) { return src(columns ? size.w - 1 - x : x, rows ? size.h - 1 - y : y); });

      if (possible) {
        EXPECT_TRUE(Matches(Picture(ippMirror(src, mode)), mirrored));
      } else {
        EXPECT_TRUE(FailsQuietly([&] { return ippMirror(src, mode); }));
      }
      EXPECT_EQ(ippMirrorEx(other, src, mode), possible);
      EXPECT_TRUE(Matches(other, possible ? mirrored : src));
      EXPECT_EQ(ippMirrorEx(itself, itself, mode), possible);
      EXPECT_TRUE(Matches(itself, possible ? mirrored : src));
    }
  }
}

TEST(Mirror, RefusesOtherDepthsAndSizes) {
  EXPECT_TRUE(RefusesBadHandles({4, 4}, [](DibHandle h) { return ippMirror(h, 0); }));
  EXPECT_TRUE(ChecksBothImages([](DibHandle a, DibHandle b) { return ippMirrorEx(a, b, 0); }));
  EXPECT_TRUE(FailsQuietly([] { return ippMirrorEx(Picture(Size{4, 5}), Picture(Size{4, 4}), 0); }));
}

}  // namespace
