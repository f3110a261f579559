// Porter-Duff composition. Values are kept in 16 bits, as 255 times a byte, and rounded once at the end.
#include "ipp/kernels/driver.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

// How much of a source reaches the result: by the other source's alpha, where that matters.
enum Share { kNone, kAll, kInsideOther, kOutsideOther };

enum Colours { kStraight, kPremultiplied };

struct Source {
  U16 blueRed;  // Premultiplied, as is green.
  U16 greenAlpha;
  U16 coverage;  // Alpha times 257, so that 65535 is opaque.
};

template <Colours kColours>
HWY_INLINE Source LoadSource(const uint8_t* from) {
  alignas(16) static constexpr uint8_t kAlphas[16] = {3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15};
  const I32 pixels = LoadPixels(from);
  const U16 coverage = BitCast(du16, ShuffleBytes(pixels, kAlphas));
  const U16 scale = kColours == kStraight ? ShiftRight<8>(coverage) : Set(du16, 255);
  const U16 fullScaleForAlpha = BitCast(du16, Set(di32, 255 << 16));
  return {EvenBytes(pixels) * scale, OddBytes(pixels) * Or(scale, fullScaleForAlpha), coverage};
}

template <Share kShare>
HWY_INLINE U16 ShareOf(U16 value, U16 otherCoverage) {
  if constexpr (kShare == kNone) return Zero(du16);
  if constexpr (kShare == kAll) return value;
  return MulHigh(value, kShare == kInsideOther ? otherCoverage : Not(otherCoverage));
}

// Divides by 255, to the nearest byte.
HWY_INLINE I16 ToBytes(U16 value) {
  return Min(BitCast(di16, MulHigh(SaturatedAdd(value, Set(du16, 128)), Set(du16, 257))), Set(di16, 255));
}

template <Colours kColours, Share kOfA, Share kOfB>
void ComposeRow(const uint8_t* rowA, const uint8_t* rowB, uint8_t* dst, size_t count) {
  const auto kernel = [](const uint8_t* fromA, const uint8_t* fromB, uint8_t* to) VECTOR_LAMBDA {
    const Source a = LoadSource<kColours>(fromA);
    const Source b = LoadSource<kColours>(fromB);
    const auto mix = [&](U16 ofA, U16 ofB) VECTOR_LAMBDA {
      return ToBytes(SaturatedAdd(ShareOf<kOfA>(ofA, b.coverage), ShareOf<kOfB>(ofB, a.coverage)));
    };
    StoreBytes(Or(mix(a.blueRed, b.blueRed), ShiftLeft<8>(mix(a.greenAlpha, b.greenAlpha))), to);
  };
  Drive<kPixels>(count, kernel, In<kC4>(rowA), In<kC4>(rowB), Out<kC4>(dst));
}

}  // namespace

const ComposeKernels kComposeKernels = {{
    ComposeRow<kStraight, kAll, kOutsideOther>,           // Over
    ComposeRow<kStraight, kInsideOther, kNone>,           // In
    ComposeRow<kStraight, kOutsideOther, kNone>,          // Out
    ComposeRow<kStraight, kInsideOther, kOutsideOther>,   // ATop
    ComposeRow<kStraight, kOutsideOther, kOutsideOther>,  // Xor
    ComposeRow<kStraight, kAll, kAll>,                    // Plus
    ComposeRow<kPremultiplied, kAll, kOutsideOther>,
    ComposeRow<kPremultiplied, kInsideOther, kNone>,
    ComposeRow<kPremultiplied, kOutsideOther, kNone>,
    ComposeRow<kPremultiplied, kInsideOther, kOutsideOther>,
    ComposeRow<kPremultiplied, kOutsideOther, kOutsideOther>,
    ComposeRow<kPremultiplied, kAll, kAll>,
}};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
