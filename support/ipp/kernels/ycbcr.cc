// BT.601 in studio range, with 16 fractional bits. Both directions take two rows, in blocks of 2 x 2 pixels.
#include "ipp/kernels/driver.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

constexpr int kOne = 1 << 16;
constexpr int kHalf = kOne / 2;
constexpr int kBlackLuma = 16;
constexpr int kNeutralChroma = 128;

// ---- To planes

// Each 32-bit lane holds a pixel, or a sum of pixels. Green is there twice, as its weight in luma is too
// large for one signed 16-bit number.
struct Colours {
  I32 blueRed;
  I32 greenGreen;
};

HWY_INLINE Colours LoadColours(const uint8_t* from) {
  alignas(16) static constexpr uint8_t kGreenTwice[16] = {1, 0x80, 1, 0x80, 5,  0x80, 5,  0x80,
                                                          9, 0x80, 9, 0x80, 13, 0x80, 13, 0x80};
  const I32 pixels = LoadPixels(from);
  return {BitCast(di32, EvenBytes(pixels)), ShuffleBytes(pixels, kGreenTwice)};
}

HWY_INLINE I32 Luma(Colours c) {
  return ShiftRight<16>(WeighPairs(c.blueRed, 6423, 16843) + WeighPairs(c.greenGreen, 33030 / 2, 33030 / 2) +
                        Set(di32, kBlackLuma * kOne + kHalf));
}

HWY_INLINE I32 Chroma(Colours sums, int16_t blue, int16_t green, int16_t red) {
  return ShiftRight<18>(WeighPairs(sums.blueRed, blue, red) + WeighPairs(sums.greenGreen, green, 0) +
                        Set(di32, 4 * kNeutralChroma * kOne + kHalf));
}

HWY_INLINE I32 AddNeighbours(I32 left, I32 right) {
  return ConcatEven(di32, right, left) + ConcatOdd(di32, right, left);
}

// The samples of one block for each lane.
struct Samples {
  I32 upperLeft, upperRight, lowerLeft, lowerRight, cb, cr;
};

HWY_INLINE Samples SamplesOf(const uint8_t* upper, const uint8_t* lower) {
  const Colours a = LoadColours(upper), b = LoadColours(upper + kBytes);
  const Colours c = LoadColours(lower), d = LoadColours(lower + kBytes);
  const Colours sums = {AddNeighbours(a.blueRed + c.blueRed, b.blueRed + d.blueRed),
                        AddNeighbours(a.greenGreen + c.greenGreen, b.greenGreen + d.greenGreen)};
  return {Luma(a),
          Luma(b),
          Luma(c),
          Luma(d),
          Chroma(sums, 28770, -19071, -9699),
          Chroma(sums, -4653, -24117, 28770)};
}

void ToPlanes(ConstRows pixels, Rows luma, uint8_t* cbRow, uint8_t* crRow, size_t blocks) {
  const auto kernel = [](const uint8_t* upper, const uint8_t* lower, uint8_t* upperLuma, uint8_t* lowerLuma,
                         uint8_t* cb, uint8_t* cr) VECTOR_LAMBDA {
    const Samples a = SamplesOf(upper, lower);
    const Samples b = SamplesOf(upper + 2 * kBytes, lower + 2 * kBytes);
    StoreBytes(PackBytes({a.upperLeft, a.upperRight, b.upperLeft, b.upperRight}), upperLuma);
    StoreBytes(PackBytes({a.lowerLeft, a.lowerRight, b.lowerLeft, b.lowerRight}), lowerLuma);

    const Half<ScalableTag<uint8_t>> half;
    const U8 chroma = PackBytes({a.cb, b.cb, a.cr, b.cr});
    StoreU(LowerHalf(half, chroma), half, cb);
    StoreU(UpperHalf(half, chroma), half, cr);
  };
  Drive<2 * kPixels>(blocks, kernel, In<2 * kC4>(pixels[0]), In<2 * kC4>(pixels[1]), Out<2>(luma[0]),
                     Out<2>(luma[1]), Out<1>(cbRow), Out<1>(crRow));
}

// ---- From planes
//
// A colour is the whole part of a luma term plus a chroma term. To stay exact in 16-bit lanes, the whole
// parts are added, and one comparison tells whether the fractions carry.

constexpr int kLumaGain = 76284;

struct LumaTerm {
  I16 whole;
  I16 fraction;  // Less a half, which suits it to a signed comparison.
};

struct ChromaTerm {
  I16 whole;
  I16 room;  // The greatest fraction of a luma term that does not carry.
};

HWY_INLINE LumaTerm LoadLumaTerm(const uint8_t* from) {
  const I16 y = PromoteTo(di16, LoadU(Rebind<uint8_t, ScalableTag<int16_t>>(), from));
  const I16 excess = Set(di16, kLumaGain - kOne);
  return {y + MulHigh(y, excess), Xor(y * excess, Set(di16, INT16_MIN))};
}

// For both columns of each block. It takes in the offsets of all three planes, and the rounding.
template <int kCbGain, int kCrGain>
HWY_INLINE ChromaTerm ChromaTermOf(I32 cbCr) {
  alignas(16) static constexpr uint8_t kLowTwice[16] = {0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13};
  alignas(16) static constexpr uint8_t kHighTwice[16] = {2,  3,  2,  3,  6,  7,  6,  7,
                                                         10, 11, 10, 11, 14, 15, 14, 15};
  // The gains are too large for 16 bits, so each is applied in two parts.
  const I32 term = ShiftLeft<8>(WeighPairs(cbCr, kCbGain / 256, kCrGain / 256)) +
                   WeighPairs(cbCr, kCbGain % 256, kCrGain % 256) +
                   Set(di32, kHalf - kBlackLuma * kLumaGain - kNeutralChroma * (kCbGain + kCrGain));
  const I16 halves = BitCast(di16, term);
  return {ShuffleBytes(halves, kHighTwice), Xor(ShuffleBytes(halves, kLowTwice), Set(di16, INT16_MAX))};
}

HWY_INLINE I16 Colour(LumaTerm luma, ChromaTerm chroma) {
  return luma.whole + chroma.whole - VecFromMask(di16, Gt(luma.fraction, chroma.room));
}

// Saturates each channel to a byte.
HWY_INLINE void StoreChannels(I16 blue, I16 green, I16 red, I16 alpha, uint8_t* to) {
  const U8 blueRed = PackBlocks(blue, red);
  const U8 greenAlpha = PackBlocks(green, alpha);
  const I16 low = BitCast(di16, InterleaveLower(du8, blueRed, greenAlpha));
  const I16 high = BitCast(di16, InterleaveUpper(du8, blueRed, greenAlpha));
  StoreAlternateBlocks(InterleaveLower(di16, low, high), InterleaveUpper(di16, low, high), to);
}

void FromPlanes(ConstRows luma, const uint8_t* cbRow, const uint8_t* crRow, Rows pixels, size_t blocks,
                uint8_t alpha) {
  const auto kernel = [alpha](const uint8_t* upperLuma, const uint8_t* lowerLuma, const uint8_t* cb,
                              const uint8_t* cr, uint8_t* upper, uint8_t* lower) VECTOR_LAMBDA {
    const I32 cbCr = Or(LoadWidened(cb), ShiftLeft<16>(LoadWidened(cr)));
    const ChromaTerm blue = ChromaTermOf<132186, 0>(cbCr);
    const ChromaTerm green = ChromaTermOf<-25690, -53281>(cbCr);
    const ChromaTerm red = ChromaTermOf<0, 104595>(cbCr);
    const auto row = [&](const uint8_t* from, uint8_t* to) VECTOR_LAMBDA {
      const LumaTerm y = LoadLumaTerm(from);
      StoreChannels(Colour(y, blue), Colour(y, green), Colour(y, red), Set(di16, alpha), to);
    };
    row(upperLuma, upper);
    row(lowerLuma, lower);
  };
  Drive<kPixels>(blocks, kernel, In<2>(luma[0]), In<2>(luma[1]), In<1>(cbRow), In<1>(crRow),
                 Out<2 * kC4>(pixels[0]), Out<2 * kC4>(pixels[1]));
}

}  // namespace

const YCbCrKernels kYCbCrKernels = {.toPlanes = ToPlanes, .fromPlanes = FromPlanes};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
