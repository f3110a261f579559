/*
 * Checks the conversions between pictures and three-plane frames against integer formulas worked
 * out here, without tolerance. PlanesOf and PixelsOf compute the expected result of each
 * direction, while ToPlanes and FromPlanes spread a frame's pointers and pitches over the argument
 * lists of the real functions. Both directions work in blocks of 2 by 2 pixels, so an odd last
 * column or row has its own expected outcome. Planes count rows from the top and pictures from the
 * bottom, hence the flipped row numbers.
 */
#include <climits>

#include "kit/planes.h"

using namespace kit;

namespace {

// Returns a copy, so a test can falsify its fields without touching the picture.
BITMAPINFOHEADER HeaderOf(const Picture& picture) { return DibGetInfo(picture)->bmiHeader; }

// Leaves the planes untouched beyond the last whole block.
Frame PlanesOf(const Picture& picture, int padding) {
  Frame frame = Frame::Blank(picture.Extent(), padding);
  for (int row = 0; row < picture.Height() / 2; ++row) {
    for (int column = 0; column < picture.Width() / 2; ++column) {
      int b = 0, g = 0, r = 0;
      for (int i = 0; i < 4; ++i) {
        const int x = 2 * column + i % 2, y = 2 * row + i / 2;
        const Pixel p = picture(x, picture.Height() - 1 - y);
        // Fixed point with 16 fraction bits; 1081344 is 16.5 * 65536, an offset of 16 plus a half
        // for rounding. Black gives 16, and white gives (56296 * 255 + 1081344) >> 16 = 235.
        frame.planes[0](x, y) = ToByte((16843 * p[2] + 33030 * p[1] + 6423 * p[0] + 1081344) >> 16);
        b += p[0];
        g += p[1];
        r += p[2];
      }
      // The sums hold four pixels, so shifting by 18 rather than 16 also takes their mean. Each
      // row of factors adds up to 0, which leaves grey at exactly 128. The added 32768 is an
      // eighth at this scale, not a half, and exact results depend on it.
      frame.planes[1](column, row) = ToByte(128 + ((28770 * b - 19071 * g - 9699 * r + 32768) >> 18));
      frame.planes[2](column, row) = ToByte(128 + ((28770 * r - 24117 * g - 4653 * b + 32768) >> 18));
    }
  }
  return frame;
}

Picture PixelsOf(const Frame& frame, const Picture& beyondBlocks) {
  const Size size = beyondBlocks.Extent();
  return Picture::FromPixels(size, [&](int x, int memoryRow) {
    const int row = size.h - 1 - memoryRow;
    // With a height of 5, row 4 belongs to no block; it is the picture's memory row 0.
    if (x >= size.w / 2 * 2 || row >= size.h / 2 * 2) return beyondBlocks(x, memoryRow);
    // Luma 16 gives 0 and 235 gives 255. Noise planes also hold values outside that range, so the
    // sums below can leave 0 to 255 before ToByte. The four pixels of a block share one u and one
    // v.
    const int y = 76284 * (frame.planes[0](x, row) - 16) + 32768;
    const int u = frame.planes[1](x / 2, row / 2) - 128;
    const int v = frame.planes[2](x / 2, row / 2) - 128;
    return Pixel{ToByte((y + 132186 * u) >> 16), ToByte((y - 25690 * u - 53281 * v) >> 16),
                 ToByte((y + 104595 * v) >> 16), 255};
  });
}

// The trailing arguments are either a handle or a header with its bits, so one helper serves both
// functions towards planes.
template <class Function, class... Source>
int ToPlanes(Function convert, const FrameArguments& f, Source... source) {
  return convert(f.data[0], f.pitch[0], f.data[1], f.pitch[1], f.data[2], f.pitch[2], source...);
}

int FromPlanes(decltype(YUV420ToRGB) convert, DibHandle dst, const FrameArguments& f) {
  return convert(dst, f.data[0], f.pitch[0], f.data[1], f.pitch[1], f.data[2], f.pitch[2]);
}

void ExpectExactBothWays(Size size, int padding) {
  SCOPED_TRACE(size);
  const Picture picture = Picture::Noise(size);
  const BITMAPINFOHEADER header = HeaderOf(picture);
  const Frame expected = PlanesOf(picture, padding);
  const Frame ofHandle = Frame::Blank(size, padding), ofBitmap = Frame::Blank(size, padding);
  EXPECT_EQ(ToPlanes(RGBToYUV420, ofHandle, DibHandle{picture}), 1);
  EXPECT_EQ(ToPlanes(RGBToYUV420Ex, ofBitmap, &header, DibGetBits(picture)), 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Matches(ofHandle.planes[i], expected.planes[i]));
    EXPECT_TRUE(Matches(ofBitmap.planes[i], expected.planes[i]));
  }

  const Frame noise = Frame::Noise(size, padding);
  // Both start as copies of `picture` to show what happens beyond the blocks: YUV420ToRGB keeps
  // the old pixels there, while YUV420ToARGB sets them to opaque black.
  const Picture rgb = picture, argb = picture;
  EXPECT_EQ(FromPlanes(YUV420ToRGB, rgb, noise), 1);
  EXPECT_TRUE(Matches(rgb, PixelsOf(noise, picture)));
  EXPECT_EQ(FromPlanes(YUV420ToARGB, argb, noise), 1);
  EXPECT_TRUE(Matches(argb, PixelsOf(noise, Picture(size, {0, 0, 0, 255}))));
}

TEST(YCbCr, BothDirectionsAreExactAndLeaveOutOddEdges) {
  for (const Size size : kSizes) {
    if (size.w > 1 && size.h > 1) ExpectExactBothWays(size, 0);
  }
  ExpectExactBothWays({642, 480}, 3);
}

TEST(YCbCr, APictureWithoutAWholeBlockFailsOnlyTowardsPlanes) {
  const Frame frame = Frame::Blank({4, 4});
  for (const Size size : {Size{1, 1}, Size{1, 4}, Size{4, 1}}) {
    const Picture picture = Picture::Noise(size);
    EXPECT_TRUE(FailsWith("ImageIpp_RGBToYUV420", kSizeError,
                          [&] { return ToPlanes(RGBToYUV420, frame, DibHandle{picture}); }));
    // With no block to convert, this direction still succeeds. `picture` keeps its noise after the
    // first call and turns wholly black in the second.
    EXPECT_EQ(FromPlanes(YUV420ToRGB, picture, frame), 1);
    EXPECT_TRUE(Matches(picture, Picture::Noise(size)));
    EXPECT_EQ(FromPlanes(YUV420ToARGB, picture, frame), 1);
    EXPECT_TRUE(Matches(picture, Picture(size, {0, 0, 0, 255})));
  }
  EXPECT_TRUE(frame.IsBlank());
}

TEST(YCbCr, BadArgumentsChangeNothing) {
  const Size size{5, 5};
  const Frame frame = Frame::Blank(size);
  const Picture picture = Picture::Noise(size);
  EXPECT_TRUE(RefusesBadHandles(size, [&](DibHandle h) { return ToPlanes(RGBToYUV420, frame, h); }));
  EXPECT_TRUE(RefusesBadHandles(size, [&](DibHandle h) { return FromPlanes(YUV420ToRGB, h, frame); }));
  EXPECT_TRUE(RefusesBadHandles(size, [&](DibHandle h) { return FromPlanes(YUV420ToARGB, h, frame); }));

  for (int i = 0; i < 3; ++i) {
    FrameArguments missing = frame, backwards = frame, cramped = frame;
    missing.data[i] = nullptr;
    backwards.pitch[i] *= -1;
    // A width of 5 holds two whole blocks, which need 4 luma bytes and 2 chroma bytes a row, so
    // each of these pitches is one short.
    cramped.pitch[i] = i == 0 ? 3 : 1;
    EXPECT_TRUE(FailsQuietly([&] { return ToPlanes(RGBToYUV420, missing, DibHandle{picture}); }));
    EXPECT_TRUE(FailsQuietly([&] { return FromPlanes(YUV420ToRGB, picture, backwards); }));
    // A short pitch is reported in the log, unlike the two faults above, so the log is captured
    // and searched.
    const std::string log = LogOf([&] { EXPECT_EQ(FromPlanes(YUV420ToARGB, picture, cramped), 0); });
    EXPECT_NE(log.find("YUV420ToARGB()_ippStsStepErr"), std::string::npos) << log;
  }

  BITMAPINFOHEADER header = HeaderOf(picture);
  // Captures `header` by reference, so each change made below reaches the next call.
  const auto convert = [&] { return ToPlanes(RGBToYUV420Ex, frame, &header, DibGetBits(picture)); };
  // The header alone must give these away, because the bits stay those of a 5 by 5 picture.
  // INT_MIN has no positive counterpart in an int, INT_MAX pixels of 4 bytes overflow a row, and
  // 2^15 * 2^14 * 4 = 2^31 bytes is one more than an int holds.
  for (const Size claimed : {Size{4, -4}, Size{4, INT_MIN}, Size{INT_MAX, 2}, Size{1 << 15, 1 << 14}}) {
    header.biWidth = claimed.w;
    header.biHeight = claimed.h;
    EXPECT_TRUE(FailsWith("ImageIpp_RGBToYUV420Ex", kSizeError, convert));
  }
  header = HeaderOf(picture);
  header.biBitCount = 24;
  EXPECT_TRUE(FailsQuietly(convert));

  // One frame and one picture serve all the calls above, so this catches a write by any of them.
  EXPECT_TRUE(frame.IsBlank());
  EXPECT_TRUE(Matches(picture, Picture::Noise(size)));
}

}  // namespace
