/*
 * Checks conversion to 32 bits and the functions that edit pixels in place. The converter is
 * compared with a small decoder written out in the test. Several of the editing functions return
 * nothing, so refused input shows only as unchanged pixels: the bad calls run first, the picture
 * is compared with its copy, and then one good call must change it.
 */
#include <climits>

#include "kit/picture.h"

using namespace kit;

namespace {

TEST(ConvertImgTo32B, ConvertsEveryDepthAtAWidthCutToAMultipleOfFour) {
  for (const int bits : {1, 4, 8, 24, 32}) {
    const Picture src = Picture::WithDepth({15, 3}, bits);
    uint8_t* bytes = DibGetBits(src);
    const int stride = DibGetStride(src);
    // Fills the padding as well, so reading it as pixels would show up as wrong colours.
    for (int i = 0; i < 3 * stride; ++i) bytes[i] = static_cast<uint8_t>(i * 89 + 7);
    auto* palette =
        reinterpret_cast<uint8_t*>(const_cast<BITMAPINFO*>(DibGetInfo(src))) + sizeof(BITMAPINFOHEADER);
    // Only depths up to 8 bits have a palette, with 4 bytes for each of 2^bits colours. The i /
    // 256 term matters at 8 bits, where i * 3 alone would repeat after every 256 bytes.
    for (int i = 0; bits <= 8 && i < 4 << bits; ++i) palette[i] = static_cast<uint8_t>(i * 3 + i / 256);

    // Width 15 is cut to 12. The same rule turns the width of 3 used below into 0, so that
    // conversion fails.
    const Picture expected = Picture::FromBytes({12, 3}, [&](int x, int y, int c) -> int {
      const uint8_t* at = bytes + y * stride + x * bits / 8;
      if (c == 3 && bits < 32) return 255;
      if (bits > 8) return at[c];
      // The leftmost pixel sits in the highest bits. At 4 bits, pixel 0 is shifted down by 4 and
      // pixel 1 by 0; at 1 bit, pixel 10 is in byte 1 and shifted by 5.
      return palette[(*at >> (8 - bits - x * bits % 8)) % (1 << bits) * 4 + c];
    });
    EXPECT_TRUE(Matches(Picture(ConvertImgTo32B(src)), expected)) << bits;
    EXPECT_TRUE(FailsQuietly([&] { return ConvertImgTo32B(Picture::WithDepth({3, 3}, bits)); }));
  }
  EXPECT_EQ(ConvertImgTo32B(nullptr), nullptr);
  EXPECT_EQ(ConvertImgTo32B(Picture::Empty()), nullptr);
}

TEST(DirectEdits, ChangeAlphaTakesOnlyBottomUp32BitBitmaps) {
  const Picture old = Picture::Noise({19, 3}), picture = old;
  const BITMAPINFOHEADER header = DibGetInfo(picture)->bmiHeader;
  // The refused headers are a wrong depth, a negative height, which marks a top-down bitmap, and a
  // width whose row size overflows an int.
  BITMAPINFOHEADER bad[] = {header, header, header};
  bad[0].biBitCount = 24;
  bad[1].biHeight = -3;
  bad[2].biWidth = INT_MAX;
  for (const auto& each : bad) DIChangeAlphaWithValue(DibGetBits(picture), &each, 77);
  DIChangeAlphaWithValue(DibGetBits(picture), nullptr, 77);
  DIChangeAlphaWithValue(nullptr, &header, 77);
  EXPECT_TRUE(Matches(picture, old));

  DIChangeAlphaWithValue(DibGetBits(picture), &header, 77);
  EXPECT_TRUE(Matches(
      picture, Picture::FromBytes({19, 3}, [&](int x, int y, int c) { return c == 3 ? 77 : old(x, y)[c]; })));
}

TEST(DirectEdits, MakeBlackPairsPixelsInMemoryOrder) {
  const Picture old = Picture::Noise({19, 3}), dst = old;
  // This source has 162 pixels against 57, yet is refused for being one column too narrow. The
  // next has enough pixels but one row too few.
  DIMakeBlackOnTransPixel(dst, Picture(Size{18, 9}));
  DIMakeBlackOnTransPixel(dst, Picture(Size{40, 2}));
  DIMakeBlackOnTransPixel(dst, Picture::WithDepth({19, 3}, 24));
  DIMakeBlackOnTransPixel(dst, nullptr);
  DIMakeBlackOnTransPixel(nullptr, dst);
  EXPECT_TRUE(Matches(dst, old));

  // The source is one column wider than the destination, which makes pairing by position differ
  // from pairing by memory order.
  const Picture src = Picture::FromBytes({20, 3}, [](int x, int, int c) { return c == 3 ? x % 3 : 9; });
  DIMakeBlackOnTransPixel(dst, src);
  EXPECT_TRUE(Matches(dst, Picture::FromPixels({19, 3}, [&](int x, int y) {
                        // Pixels pair by running index and not by row. Destination pixel (1, 1)
                        // has index 20, which is (0, 1) in the 20-wide source; its alpha is 0, so
                        // the pixel turns opaque black.
                        return src(y * 19 + x, 0)[3] == 0 ? Pixel{0, 0, 0, 255} : old(x, y);
                      })));
}

TEST(DirectEdits, ChangeContentAndResetReportWhatHappened) {
  const Picture content = Picture::Noise({5, 3}), picture = Picture::Empty();
  EXPECT_EQ(DIChangeContent(nullptr, 5, 3, DibGetBits(content)), 0);
  EXPECT_EQ(DIChangeContent(picture, 5, 3, nullptr), 0);
  EXPECT_EQ(DibGetInfo(picture), nullptr);
  EXPECT_EQ(DIChangeContent(picture, 5, 3, DibGetBits(content)), 1);
  EXPECT_EQ(DIChangeContent(picture, 0, 3, DibGetBits(content)), 0);
  EXPECT_TRUE(Matches(picture, content));

  EXPECT_EQ(DIReset(nullptr), 0);
  EXPECT_EQ(DIReset(picture), 1);
  // A reset leaves a blank image of one pixel and not an empty handle.
  EXPECT_TRUE(Matches(picture, Picture(Size{1, 1})));
}

}  // namespace
