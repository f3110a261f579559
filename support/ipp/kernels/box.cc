// The box mean, at a cost that does not depend on the size of the box.
#include "ipp/kernels/driver.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

void AddRow(int32_t* sums, const uint8_t* row, size_t count) {
  const auto kernel = [](int32_t* sum, const uint8_t* entering)
                          VECTOR_LAMBDA { StoreU(LoadU(di32, sum) + LoadWidened(entering), di32, sum); };
  Drive<kPixels>(count, kernel, Out<1>(sums), In<1>(row));
}

void ReplaceRow(int32_t* sums, const uint8_t* oldRow, const uint8_t* newRow, size_t count) {
  const auto kernel = [](int32_t* sum, const uint8_t* leaving, const uint8_t* entering) VECTOR_LAMBDA {
    StoreU(LoadU(di32, sum) + LoadWidened(entering) - LoadWidened(leaving), di32, sum);
  };
  Drive<kPixels>(count, kernel, Out<1>(sums), In<1>(oldRow), In<1>(newRow));
}

HWY_INLINE I32 MoveLanes(I32 v, I32 from) { return TableLookupLanes(v, IndicesFromVec(di32, from)); }

// Adds to each lane all those a multiple of kDistance before it.
template <size_t kDistance>
HWY_INLINE I32 RunningTotals(I32 v) {
  if constexpr (kDistance >= kPixels) {
    return v;
  } else {
    const I32 earlier = And(Iota(di32, -static_cast<int>(kDistance)), Set(di32, kPixels - 1));
    return RunningTotals<2 * kDistance>(v + IfThenZeroElse(FirstN(di32, kDistance), MoveLanes(v, earlier)));
  }
}

// Exactly rounded down: the float's guess is right or one too large, and the product tells which.
HWY_INLINE I32 Divide(I32 sum, int32_t area) {
  const F32 reciprocal = Set(df32, 1.0F / static_cast<float>(area));
  const I32 guess = Truncate(MulAdd(ConvertTo(df32, sum), reciprocal, Set(df32, 0.5F)));
  return guess + ShiftRight<31>(sum - guess * Set(di32, area));
}

// The sum of a window is the difference between two running totals along the row, even if those wrap around.
template <size_t kChannels>
void Means(const int32_t* sums, int32_t* totals, int side, uint8_t* out, size_t count) {
  const size_t span = side * kChannels;
  const I32 lastPixel = Set(di32, kPixels - kChannels) + And(Iota(di32, 0), Set(di32, kChannels - 1));
  I32 before = Zero(di32);
  for (size_t i = 0; i < count + span - kChannels; i += kPixels) {
    const I32 within = RunningTotals<kChannels>(LoadU(di32, sums + i));
    StoreU(before + within, di32, totals + i);
    before += MoveLanes(within, lastPixel);
  }

  const int32_t* left = totals - kChannels;
  const auto kernel = [&](uint8_t* to) VECTOR_LAMBDA {
    const auto mean = [&](size_t i) VECTOR_LAMBDA {
      return Divide(LoadU(di32, left + i * kPixels + span) - LoadU(di32, left + i * kPixels), side * side);
    };
    StoreBytes(PackBytes(Generate<4>(mean)), to);
    left += kBytes;
  };
  Drive<kBytes>(count, kernel, Out<1>(out));
}

}  // namespace

const BoxKernels kBoxKernels = {
    .addRow = AddRow,
    .replaceRow = ReplaceRow,
    .meansC1 = Means<kC1>,
    .meansC4 = Means<kC4>,
};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
