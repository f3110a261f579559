/*
 * Checks CompositeImagesOver against ImageAlphaComp at offset (0, 0), which draws into its first
 * argument, whereas the function under test must leave `bottom` alone and refuse a differing
 * height.
 */
#include "imageops/ImageIpp/compose.h"
#include "kit/picture.h"

using namespace kit;
using namespace telva;

namespace {

TEST(CompositeImagesOver, ComposesImagesOfOneSizeIntoANewOne) {
  const Picture top = Picture::Noise({19, 4}, 1), bottom = Picture::Noise({19, 4}, 2);
  const Picture expected = bottom;
  ImageAlphaComp(expected, top, 0, 0);
  EXPECT_TRUE(Matches(Picture(CompositeImagesOver(top, bottom)), expected));
  EXPECT_TRUE(Matches(bottom, Picture::Noise({19, 4}, 2)));

  EXPECT_TRUE(FailsQuietly([&] { return CompositeImagesOver(top, Picture(Size{19, 5})); }));
  EXPECT_TRUE(ChecksBothImages(CompositeImagesOver));
}

}  // namespace
