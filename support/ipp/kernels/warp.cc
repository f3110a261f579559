// The bilinear sampler behind every warp. It takes a stretch of a row through three steps: where each pixel
// comes from, fetching the four pixels around that place, and blending them.
#include "common/block.h"
#include "ipp/kernels/driver.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

constexpr ScalableTag<double> df64;
using F64 = Vec<ScalableTag<double>>;

constexpr size_t kStretch = 128;
constexpr int kFractionBits = 15;
constexpr int kExtraBits = 7;  // What the colours gain while they are blended.

struct Stretch {
  alignas(64) int32_t offsets[kStretch];
  alignas(64) int32_t across[kStretch];
  alignas(64) int32_t up[kStretch];
  alignas(64) uint8_t pairs[2][kStretch * 2 * kC4];  // Two neighbours from one row, and from the next.
};

// Splits positions into the pixel before each and the fraction beyond it, stored twice in its lane. They are
// kept just short of the last pixel, so there is always one after. NaN counts as 0.
HWY_INLINE I32 Split(const std::array<F64, 2>& positions, int length, int32_t* fractions) {
  const F64 last = Set(df64, std::max(length - 1 - 1.0 / (1 << kFractionBits), 0.0));

  // Adding this leaves a position in the low bits of the double, as a fixed-point number.
  const F64 aligner = Set(df64, int64_t{1} << (52 - kFractionBits));
  const auto fixed = Generate<2>([&](size_t i) VECTOR_LAMBDA {
    return BitCast(du64, Min(IfThenElseZero(Gt(positions[i], Zero(df64)), positions[i]), last) + aligner);
  });
  const auto lowHalves = [](U64 first, U64 second) VECTOR_LAMBDA {
    return ConcatEven(di32, BitCast(di32, second), BitCast(di32, first));
  };

  const I32 fraction = And(lowHalves(fixed[0], fixed[1]), Set(di32, (1 << kFractionBits) - 1));
  Store(Or(fraction, ShiftLeft<16>(fraction)), di32, fractions);
  return lowHalves(ShiftRight<kFractionBits>(fixed[0]), ShiftRight<kFractionBits>(fixed[1]));
}

HWY_INLINE void Locate(const Projection back, IppiPoint first, IppiSize size, int32_t step, size_t count,
                       Stretch& stretch) {
  const F64 firstColumns = Iota(df64, first.x);
  for (size_t i = 0; i < count; i += kPixels) {
    const auto along = [&](const Linear& line, size_t half) VECTOR_LAMBDA {
      const F64 x = firstColumns + Set(df64, static_cast<int>(i + half * kPixels / 2));
      return MulAdd(x, Set(df64, line.a), Set(df64, line.At(0, first.y)));
    };
    const auto scale =
        Generate<2>([&](size_t half) VECTOR_LAMBDA { return Set(df64, 1) / along(back.w, half); });
    const auto position = [&](const Linear& line) VECTOR_LAMBDA {
      return Generate<2>([&](size_t half) VECTOR_LAMBDA { return along(line, half) * scale[half]; });
    };
    const I32 column = Split(position(back.x), size.width, stretch.across + i);
    const I32 row = Split(position(back.y), size.height, stretch.up + i);
    Store(row * Set(di32, step) + ShiftLeft<2>(column), di32, stretch.offsets + i);
  }
}

// Plain loads beat a vector gather. kWidth is 1 for a source that has no second pixel in a row.
template <size_t kWidth>
HWY_INLINE void Fetch(const uint8_t* row, const uint8_t* nextRow, size_t count, Stretch& stretch) {
#pragma GCC unroll 4
  for (size_t i = 0; i < count; ++i) {
    const ptrdiff_t offset = stretch.offsets[i];
    uint64_t pairs[2] = {};
    std::memcpy(&pairs[0], row + offset, kWidth * kC4);
    std::memcpy(&pairs[1], nextRow + offset, kWidth * kC4);
    std::memcpy(&stretch.pairs[0][i * sizeof(uint64_t)], &pairs[0], sizeof(uint64_t));
    std::memcpy(&stretch.pairs[1][i * sizeof(uint64_t)], &pairs[1], sizeof(uint64_t));
  }
}

HWY_INLINE I16 Between(I16 from, I16 to, const int32_t* fractions) {
  return from + MulFixedPoint15(to - from, BitCast(di16, Load(di32, fractions)));
}

HWY_INLINE U16 Blend(const Stretch& stretch, size_t i) {
  const auto blend = [&](auto bytesOf) VECTOR_LAMBDA {
    const auto row = [&](const uint8_t* pairs) VECTOR_LAMBDA {
      const I32 first = LoadPixels(pairs + i * 2 * kC4);
      const I32 second = LoadPixels(pairs + i * 2 * kC4 + kBytes);
      return Between(BitCast(di16, ShiftLeft<kExtraBits>(bytesOf(ConcatEven(di32, second, first)))),
                     BitCast(di16, ShiftLeft<kExtraBits>(bytesOf(ConcatOdd(di32, second, first)))),
                     stretch.across + i);
    };
    const I16 value = Between(row(stretch.pairs[0]), row(stretch.pairs[1]), stretch.up + i);
    return BitCast(du16, MulFixedPoint15(value, Set(di16, 1 << (15 - kExtraBits))));
  };
  return Or(blend([](I32 v) VECTOR_LAMBDA { return EvenBytes(v); }),
            ShiftLeft<8>(blend([](I32 v) VECTOR_LAMBDA { return OddBytes(v); })));
}

void SampleRow(ConstRows src, IppiSize size, const Projection& back, IppiPoint first, uint8_t* out,
               size_t count) {
  Stretch stretch;
  for (size_t done = 0; done < count; done += kStretch) {
    const size_t pixels = std::min(count - done, kStretch);
    const size_t padded = RoundUp(pixels, kPixels);
    Locate(back, {first.x + static_cast<int>(done), first.y}, size, static_cast<int32_t>(src.step), padded,
           stretch);

    const uint8_t* nextRow = src[size.height > 1 ? 1 : 0];
    if (size.width > 1) {
      Fetch<2>(src[0], nextRow, padded, stretch);
    } else {
      Fetch<1>(src[0], nextRow, padded, stretch);
    }

    size_t i = 0;
    const auto kernel = [&](uint8_t* to) VECTOR_LAMBDA {
      StoreBytes(Blend(stretch, i), to);
      i += kPixels;
    };
    Drive<kPixels>(pixels, kernel, Out<kC4>(out + done * kC4));
  }
}

}  // namespace

const WarpKernels kWarpKernels = {.sampleRow = SampleRow};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
