// Curves, offsets and the statistics that they are chosen by.
#include "ipp/kernels/driver.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

// Looks up the levels below 128 in eight steps of a curve, and gives 0 for the others: a byte shuffle takes
// the low four bits of an index, and gives 0 for a negative one.
HWY_INLINE U8 LookUpHalf(const U8* steps, U8 levels) {
  const ScalableTag<int8_t> di8;
  U8 result = TableLookupBytesOr0(steps[0], levels);
#pragma GCC unroll 8
  for (size_t i = 1; i < 8; ++i) {
    // Level 37 passes as 37, 21 and 5, then turns negative and adds nothing more. The result is
    // the XOR of entry 5 in steps 0, 1 and 2, so each step must hold the change from the one
    // before, not the curve itself. Saturation keeps negative levels from wrapping round to
    // positive.
    levels = BitCast(du8, SaturatedSub(BitCast(di8, levels), Set(di8, 16)));
    result = Xor(result, TableLookupBytesOr0(steps[i], levels));
  }
  return result;
}

void MapColours(const uint8_t* src, const uint8_t* alphaSrc, uint8_t* dst, size_t count,
                const CurveSteps& curve) {
  const auto steps =
      Generate<16>([&](size_t i) VECTOR_LAMBDA { return LoadDup128(du8, &curve.bytes[16 * i]); });
  const auto kernel = [&](const uint8_t* from, const uint8_t* alpha, uint8_t* to) VECTOR_LAMBDA {
    const U8 levels = LoadU(du8, from);
    // Flipping the top bit swaps the halves: level 200 becomes 72 for the second lookup and gives
    // 0 in the first. One side is thus always 0, and Or joins them. The XOR chain starts afresh at
    // step 8.
    const U8 mapped = Or(LookUpHalf(&steps[0], levels), LookUpHalf(&steps[8], Xor(levels, Set(du8, 128))));
    StoreBytes(WithAlphaOf(LoadU(du8, alpha), mapped), to);
  };
  Drive<kPixels>(count, kernel, In<kC4>(src), In<kC4>(alphaSrc), Out<kC4>(dst));
}

void ShiftColours(const uint8_t* src, uint8_t* dst, size_t count, const ColourOffsets& offsets) {
  const auto positivePart = [&](int sign) VECTOR_LAMBDA {
    // Offsets of 10, -20 and 0 give 10, 0, 0 in `up` and 0, 20, 0 in `down`. A channel has at most
    // one of the two, so the saturating steps clamp it to 0 or 255 without disturbing each other.
    // An offset beyond 255 either way would spill into the next byte, and byte 3 stays 0 to
    // preserve alpha.
    const auto byte = [&](int c) { return std::max(sign * offsets[c], 0) << 8 * c; };
    return BitCast(du8, Set(di32, byte(0) | byte(1) | byte(2)));
  };
  const U8 up = positivePart(1);
  const U8 down = positivePart(-1);
  MapPixels(src, dst, count, [&](I32 pixels, I32 /*old*/) VECTOR_LAMBDA {
    return SaturatedSub(SaturatedAdd(BitCast(du8, pixels), up), down);
  });
}

void AddColours(const uint8_t* pixels, size_t count, std::array<uint64_t, 3>& sums) {
  std::array<U64, 3> lanes = {Zero(du64), Zero(du64), Zero(du64)};
  const auto kernel = [&](const uint8_t* from) VECTOR_LAMBDA {
    // Masking leaves one channel, whose bytes are then summed straight into 64-bit lanes. The
    // caller's sums are added to, not replaced.
    for (size_t c = 0; c < 3; ++c)
      lanes[c] += SumsOf8(BitCast(du8, And(LoadPixels(from), Set(di32, 0xFF << 8 * c))));
  };
  Drive<kPixels>(count, kernel, In<kC4>(pixels));
  for (size_t c = 0; c < 3; ++c) sums[c] += GetLane(SumOfLanes(du64, lanes[c]));
}

// By a shift and a reciprocal. Exact for every luma, and for every chroma small enough to count.
HWY_INLINE I32 DivideBy1000(I32 v) { return ShiftRight<22>(ShiftRight<3>(v) * Set(di32, 33555)); }
// The largest scaled chroma is 5000 * 255 = 1275000. Shifted, that is 79687, and its product
// 2139117828 still fits below 2^31; without the first shift it would overflow.
HWY_INLINE I32 DivideBy10000(I32 v) { return ShiftRight<24>(ShiftRight<4>(v) * Set(di32, 26844)); }

void AddNearWhiteChroma(const uint8_t* pixels, size_t count, ChromaSums& sums) {
  constexpr int kChromaLimit = 30;
  constexpr int kBrightnessLimit = 180;

  // A chosen pixel adds at most 29 to either sum, so these 32-bit totals hold for about 74 million
  // pixels in one call.
  I32 cbSum = Zero(di32);
  I32 crSum = Zero(di32);
  const auto kernel = [&](const uint8_t* from) VECTOR_LAMBDA {
    const I32 v = LoadPixels(from);
    const I32 scaledCb = WeighColours(v, -1687, -3313, 5000);
    const I32 scaledCr = WeighColours(v, 5000, -4187, -813);
    // The division needs a value that is not negative, so the sign is removed here and restored
    // when summing. A scaled -15000 counts as -1.
    const I32 cb = DivideBy10000(Abs(scaledCb));
    const I32 cr = DivideBy10000(Abs(scaledCr));
    const I32 luma = DivideBy1000(WeighColours(v, 299, 587, 114));

    // Both limits are strict: luma 200 with cb and cr of 10 leaves exactly 180 and is not chosen.
    const auto chosen =
        And(Lt(Max(cb, cr), Set(di32, kChromaLimit)), Gt(luma - cb - cr, Set(di32, kBrightnessLimit)));
    cbSum += IfThenElseZero(chosen, IfThenElse(Lt(scaledCb, Zero(di32)), Neg(cb), cb));
    crSum += IfThenElseZero(chosen, IfThenElse(Lt(scaledCr, Zero(di32)), Neg(cr), cr));
    sums.count += static_cast<int64_t>(CountTrue(di32, chosen));
  };
  Drive<kPixels>(count, kernel, In<kC4>(pixels));
  sums.cb += GetLane(SumOfLanes(di32, cbSum));
  sums.cr += GetLane(SumOfLanes(di32, crSum));
}

}  // namespace

const ToneKernels kToneKernels = {
    .mapColours = MapColours,
    .shiftColours = ShiftColours,
    .addColours = AddColours,
    .addNearWhiteChroma = AddNearWhiteChroma,
};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
