/*
 * Loads the built libraries at run time, as a host would, and turns a JPEG into a PNG through an
 * exported function. DibCore then reads the PNG back, and its size and the colours of its quarters
 * are checked.
 */
#include "kit/quarters.h"
#include "loading/module.h"

using namespace kit;

namespace {

TEST(Loading, AHostTurnsAJpegIntoAPng) {
  const Module raster("TelvaRaster");
  const Module core("DibCore");
  ASSERT_TRUE(raster.Handle() && core.Handle());

  const ScratchFolder folder;
  // The names go beyond ASCII, so a narrowing conversion on the way would be noticed.
  const std::wstring jpeg = folder.Write(L"Ålesund 海.jpg", ReadSample("baseline.jpg"));
  const std::wstring png = folder.PathOf(L"Ålesund 海.png");
  ASSERT_TRUE(IMPORT(raster, ResizeImageToFile)(jpeg.c_str(), png.c_str(), 49, 49));

  DibHandle image = IMPORT(core, DibCreate)();
  ASSERT_EQ(IMPORT(core, DibLoadFile)(image, png.c_str()), 1);
  const Size size{IMPORT(core, DibGetWidth)(image), IMPORT(core, DibGetHeight)(image)};
  EXPECT_TRUE(size.w == 48 && size.h == 24);
  EXPECT_TRUE(HasQuarters(IMPORT(core, DibGetBits)(image), size, kColours, kJpegTolerance));
  IMPORT(core, DibDestroy)(image);
}

}  // namespace
