// Small edits of pixels and masks.
#include "ipp/kernels/driver.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

void ExpandGray(const uint8_t* gray, uint8_t* dst, size_t count) {
  const auto kernel = [](const uint8_t* from, uint8_t* to) VECTOR_LAMBDA {
    const I32 value = LoadWidened(from);
    // A gray of 0x40 becomes the pixel 0xFF404040, which is opaque.
    StoreBytes(Or3(value, ShiftLeft<8>(value), Or(ShiftLeft<16>(value), AlphaBits())), to);
  };
  Drive<kPixels>(count, kernel, In<kC1>(gray), Out<kC4>(dst));
}

void CopyAlpha(const uint8_t* src, uint8_t* dst, size_t count) {
  // Here `old` is what dst already holds: its colours stay, and byte 3 alone comes from src.
  MapPixels(src, dst, count, [](I32 pixels, I32 old) VECTOR_LAMBDA { return WithAlphaOf(pixels, old); });
}

void BlackenTransparent(const uint8_t* src, uint8_t* dst, size_t count) {
  MapPixels(src, dst, count, [](I32 pixels, I32 old) VECTOR_LAMBDA {
    // Where the source alpha is 0, the destination becomes opaque black. Elsewhere it keeps its
    // old pixel, so dst must hold valid pixels beforehand.
    return IfThenElse(Eq(Channel<3>(pixels), Zero(di32)), AlphaBits(), old);
  });
}

// The comparison is strict and unsigned. With a limit of 127, a value of 127 gives 0 and 128 gives
// 255.
HWY_INLINE U8 Above(U8 values, uint8_t limit) { return VecFromMask(du8, Gt(values, Set(du8, limit))); }

void MaskAlphaAbove(const uint8_t* pixels, uint8_t* mask, size_t count, uint8_t limit) {
  const auto kernel = [limit](const uint8_t* from, uint8_t* to) VECTOR_LAMBDA {
    // Four vectors of pixels supply the alphas for one vector of mask. They lie within 0 to 255,
    // so the saturating pack leaves them unchanged.
    const auto alpha = [&](size_t i) VECTOR_LAMBDA { return Channel<3>(LoadPixels(from + i * kBytes)); };
    StoreBytes(Above(PackBytes(Generate<4>(alpha)), limit), to);
  };
  Drive<kBytes>(count, kernel, In<kC4>(pixels), Out<kC1>(mask));
}

void ThresholdMask(uint8_t* mask, size_t count, uint8_t limit) {
  const auto kernel = [limit](uint8_t* at) VECTOR_LAMBDA { StoreBytes(Above(LoadU(du8, at), limit), at); };
  Drive<kBytes>(count, kernel, Out<kC1>(mask));
}

void SetAlpha(uint8_t* pixels, size_t count, uint8_t alpha) {
  // The alpha is spread over every byte, but WithAlphaOf takes just byte 3 from it.
  const auto kernel = [alpha](uint8_t* at)
                          VECTOR_LAMBDA { StoreBytes(WithAlphaOf(Set(du8, alpha), LoadU(du8, at)), at); };
  Drive<kPixels>(count, kernel, Out<kC4>(pixels));
}

}  // namespace

const RunKernels kRunKernels = {
    .expandGray = ExpandGray,
    .copyAlpha = CopyAlpha,
    .blackenTransparent = BlackenTransparent,
    .setAlpha = SetAlpha,
    .maskAlphaAbove = MaskAlphaAbove,
    .thresholdMask = ThresholdMask,
};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
