// Small edits of pixels and masks.
#include "ipp/kernels/driver.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

void ExpandGray(const uint8_t* gray, uint8_t* dst, size_t count) {
  const auto kernel = [](const uint8_t* from, uint8_t* to) VECTOR_LAMBDA {
    const I32 value = LoadWidened(from);
    StoreBytes(Or3(value, ShiftLeft<8>(value), Or(ShiftLeft<16>(value), AlphaBits())), to);
  };
  Drive<kPixels>(count, kernel, In<kC1>(gray), Out<kC4>(dst));
}

void SetAlpha(uint8_t* pixels, size_t count, uint8_t alpha) {
  const auto kernel = [alpha](uint8_t* at)
                          VECTOR_LAMBDA { StoreBytes(WithAlphaOf(Set(du8, alpha), LoadU(du8, at)), at); };
  Drive<kPixels>(count, kernel, Out<kC4>(pixels));
}

}  // namespace

const RunKernels kRunKernels = {
    .expandGray = ExpandGray,
    .setAlpha = SetAlpha,
};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
