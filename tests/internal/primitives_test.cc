// What the primitives promise beyond what the exports can show.
#include "kit/picture.h"
#include "platform/ipp.h"

using namespace kit;

namespace {

constexpr int kAntialiased = IPPI_INTER_LINEAR | IPPI_ANTIALIASING;

TEST(Primitives, CheckPointersThenSizesThenSteps) {
  uint8_t pixels[16] = {};
  // Size and steps are 0 here as well, so this status shows that the null pointer is noticed
  // first.
  EXPECT_EQ(ippiCopy_8u_C4R(nullptr, 0, pixels, 0, {0, 0}), ippStsNullPtrErr);
  EXPECT_EQ(ippiCopy_8u_C4R(pixels, 0, pixels, 0, {2, 0}), ippStsSizeErr);
  // Two pixels of four bytes need a step of 8, so 7 is one byte short.
  EXPECT_EQ(ippiCopy_8u_C4R(pixels, 8, pixels, 7, {2, 2}), ippStsStepErr);
}

TEST(Primitives, TheResizeBufferHoldsRowsAndNotAnImage) {
  int bytes = 0;
  ASSERT_EQ(ippiResizeGetBufSize({0, 0, 1920, 1080}, {0, 0, 1280, 720}, 4, kAntialiased, &bytes),
            ippStsNoErr);
  // The source image alone takes 1920 * 1080 * 4 = 8294400 bytes, about eight times this limit.
  EXPECT_LT(bytes, 1 << 20);
  EXPECT_EQ(ippiResizeGetBufSize({0, 0, 1 << 28, 1}, {0, 0, 1, 1}, 4, kAntialiased, &bytes), ippStsSizeErr);
}

TEST(Primitives, ResizeRefusesAFactorThatItsBufferWasNotSizedFor) {
  const Picture src({64, 4});
  const Picture dst({32, 4});
  // One byte will do, because a refused call has to return before it works in the buffer.
  uint8_t buffer[1];
  for (const double factor : {0.25, 0.0, -1.0}) {
    EXPECT_EQ(ippiResizeSqrPixel_8u_C4R(DibGetBits(src), {64, 4}, 256, {0, 0, 64, 4}, DibGetBits(dst), 128,
                                        {0, 0, 32, 4}, factor, 1, 0, 0, kAntialiased, buffer),
              ippStsResizeFactorErr);
  }
}

}  // namespace
