#include <algorithm>
#include <climits>

#include "kit/quarters.h"

using namespace kit;

namespace {

constexpr Size kSampleSize{kSampleWidth, kSampleHeight};
constexpr Quarters kGrays = {{{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}, {255, 255, 255, 255}}};
constexpr Quarters kBlackOverWhite = {kGrays[0], kGrays[0], kGrays[3], kGrays[3]};

constexpr Quarters Transparent(Quarters quarters) {
  quarters[3][3] = 0;
  return quarters;
}

TEST(DibCore, AllocatesEachDepthZeroedWithPaddedRows) {
  const struct {
    int bits, stride;
    uint8_t filledByte;
  } cases[] = {{1, 8, 0xFF}, {4, 20, 0x55}, {8, 36, 0x35}, {24, 100, 0x35}, {32, 132, 0x35}};
  for (const auto& [bits, stride, filledByte] : cases) {
    const Picture image = Picture::WithDepth({33, 3}, bits);
    const BITMAPINFOHEADER& header = DibGetInfo(image)->bmiHeader;
    EXPECT_EQ(image.Extent(), (Size{33, 3}));
    EXPECT_EQ(DibGetStride(image), stride);
    EXPECT_EQ(header.biBitCount, bits);
    EXPECT_EQ(header.biSizeImage, 3U * stride);
    EXPECT_EQ(std::count(DibGetBits(image), DibGetBits(image) + header.biSizeImage, 0), 3 * stride);

    EXPECT_EQ(DibFill(image, 0x35353535), 1);
    EXPECT_EQ(DibGetBits(image)[2 * stride + 33 * bits / 8 - 1], filledByte);
  }
}

TEST(DibCore, ARefusedAllocationLeavesNoImage) {
  const int cases[][3] = {{0, 1, 32}, {1, -1, 32},        {-4, -4, 32},
                          {4, 4, 16}, {32768, 16384, 32}, {INT_MAX, INT_MAX, 32}};
  for (const auto& [width, height, bits] : cases) {
    const Picture image({2, 2});
    EXPECT_EQ(DibAllocate(image, width, height, bits), 0);
    for (DibHandle h : {DibHandle{image}, DibHandle{}}) {
      EXPECT_FALSE(DibGetBits(h) || DibGetInfo(h) || DibGetWidth(h) || DibGetHeight(h) || DibGetStride(h) ||
                   DibGetBitCount(h) || DibFill(h, 0));
    }
  }
}

TEST(DibCore, SetContentCopiesEvenFromItsOwnPixels) {
  const Picture image = Picture::Noise({5, 4});
  const Picture expected = image.Cropped(0, 1, {5, 2});
  EXPECT_EQ(DibSetContent(image, 5, 2, &image(0, 1)), 1);
  EXPECT_EQ(DibSetContent(image, 0, 2, &image(0, 0)), 0);
  EXPECT_EQ(DibSetContent(image, 5, 2, nullptr), 0);
  EXPECT_TRUE(Matches(image, expected));
}

TEST(DibCore, LoadsEveryKindOfFileAt32Bits) {
  const std::pair<std::string, Quarters> cases[] = {
      {"baseline.jpg", kColours},
      {"progressive.jpg", kColours},
      {"gray.jpg", kGrays},
      {"cmyk.jpg", kColours},
      {"rgb8.png", kColours},
      {"rgb8_interlaced.png", kColours},
      {"rgb8_keyed.png", Transparent(kColours)},
      {"rgb16.png", kColours},
      {"rgba8.png", Transparent(kColours)},
      {"rgba16.png", Transparent(kColours)},
      {"palette2.png", kColours},
      {"palette4.png", kColours},
      {"palette8_keyed.png", Transparent(kColours)},
      {"gray1.png", kBlackOverWhite},
      {"gray2.png", kGrays},
      {"gray4.png", kGrays},
      {"gray8_gamma.png", kGrays},
      {"gray8_keyed.png", Transparent(kGrays)},
      {"gray16.png", kGrays},
      {"gray_alpha8.png", Transparent(kGrays)},
      {"gray_alpha16.png", Transparent(kGrays)},
  };
  const ScratchFolder folder;
  for (const auto& [name, quarters] : cases) {
    SCOPED_TRACE(name);
    const std::wstring path = folder.Write(L"misnamed.gif", ReadSample(name));
    const Picture image = Picture::Empty();
    EXPECT_EQ(DibLoadFile(image, path.c_str()), 1);
    EXPECT_TRUE(ShowsSample(image, kSampleSize, quarters, name.ends_with(".jpg") ? kJpegTolerance : 0));

    Size size{};
    EXPECT_EQ(GetImageInfo(path.c_str(), &size.w, &size.h), 1);
    EXPECT_EQ(size, kSampleSize);
  }
}

TEST(DibCore, ABadFileLeavesTheHandleAsItWas) {
  const Bytes jpeg = ReadSample("baseline.jpg");
  const Bytes png = ReadSample("rgb8.png");
  const auto cut = [](const Bytes& bytes, ptrdiff_t size) {
    return Bytes(bytes.begin(), bytes.begin() + size);
  };

  Bytes huge = jpeg;
  const uint8_t frameHeader[] = {0xFF, 0xC0};
  std::fill_n(std::search(huge.begin(), huge.end(), frameHeader, frameHeader + 2) + 5, 4, 0x7F);

  std::vector<Bytes> files = {{}, {'t', 'e', 'x', 't'}, cut(jpeg, 100), cut(png, 30), huge};
#ifndef _WIN32  // How much of such a file passes is up to the system's decoder.
  Bytes flipped = png;
  flipped[png.size() - 30] ^= 1;
  files.insert(files.end(), {cut(jpeg, std::ssize(jpeg) - 20), cut(png, std::ssize(png) - 20), flipped});
#endif

  const ScratchFolder folder;
  const Picture image = Picture::Noise({3, 2});
  for (const Bytes& file : files) {
    const std::wstring path = folder.Write(L"bad", file);
    EXPECT_TRUE(FailsQuietly([&] { return DibLoadFile(image, path.c_str()); })) << file.size() << " bytes";
  }
  EXPECT_FALSE(DibLoadFile(image, L"missing") || DibLoadFile(image, L".") || DibLoadFile(image, nullptr));
  EXPECT_TRUE(Matches(image, Picture::Noise({3, 2})));

  Size size{};
  EXPECT_EQ(GetImageInfo(folder.Write(L"huge", huge).c_str(), &size.w, &size.h), 0);
}

TEST(DibCore, SavesWithAlphaOverAnOldFile) {
  const ScratchFolder folder;
  const std::wstring path = folder.Write(L"ñ 😀.png", {1, 2, 3});
  const Picture loaded = Picture::Empty();

  const Picture noise = Picture::Noise({37, 5});
  ASSERT_EQ(DibSaveFile(noise, path.c_str(), L"image/png"), 1);
  ASSERT_EQ(DibLoadFile(loaded, path.c_str()), 1);
  EXPECT_TRUE(Matches(loaded, noise));

  const Picture shallow = Picture::WithDepth({5, 3}, 24);
  DibFill(shallow, 0x030201);
  ASSERT_EQ(DibSaveFile(shallow, path.c_str(), L"image/png"), 1);
  ASSERT_EQ(DibLoadFile(loaded, path.c_str()), 1);
  EXPECT_TRUE(Matches(loaded, Picture({5, 3}, {1, 2, 3, 255})));
  EXPECT_EQ(folder.FileCount(), 1U);
}

TEST(DibCore, AFailedSaveLeavesNoLitter) {
  const ScratchFolder folder;
  const Picture image({4, 4});
  std::filesystem::create_directory("taken");
  EXPECT_EQ(DibSaveFile(image, L"taken", L"image/png"), 0);
  EXPECT_EQ(DibSaveFile(image, L"missing/a.png", L"image/png"), 0);
  EXPECT_EQ(DibSaveFile(image, L"a.jpg", L"image/jpeg"), 0);
  EXPECT_EQ(DibSaveFile(Picture::Empty(), L"a.png", L"image/png"), 0);
  EXPECT_EQ(folder.FileCount(), 1U);
}

}  // namespace
