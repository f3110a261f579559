// Reversing a run of pixels.
#include "ipp/kernels/simd.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

void ReversePixels(const uint8_t* src, uint8_t* dst, size_t count) {
  size_t x = 0;
  for (; x + kPixels <= count; x += kPixels) {
    // Output runs forwards while input is taken from the end. With four pixels to a vector and
    // count 10, source pixels 6 to 9 come first, then 2 to 5, and the loop below copies 1 and 0.
    // The ranges must not overlap.
    StoreBytes(Reverse(di32, LoadPixels(src + (count - x - kPixels) * kC4)), dst + x * kC4);
  }
  for (; x < count; ++x) std::memcpy(dst + x * kC4, src + (count - x - 1) * kC4, kC4);
}

}  // namespace

const MirrorKernels kMirrorKernels = {.reversePixels = ReversePixels};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
