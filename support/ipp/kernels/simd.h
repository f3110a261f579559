// The vector types of the kernels, and the operations that this version of Highway lacks.
//
// Every file of this folder is compiled once for each instruction set, into a namespace of that set.
#pragma once

#include <hwy/highway.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "ipp/kernels.h"

#if HWY_TARGET == HWY_AVX3
#define TELVA_INTRINSIC(name) _mm512_##name
#elif HWY_TARGET == HWY_AVX2
#define TELVA_INTRINSIC(name) _mm256_##name
#else
#define TELVA_INTRINSIC(name) _mm_##name
#endif

// Marks a lambda that handles vectors, which would otherwise be compiled for no instruction set at all.
#define VECTOR_LAMBDA HWY_ATTR __attribute__((always_inline))

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {

using namespace hwy::HWY_NAMESPACE;

// Each file defines its family, and table.cc gathers them.
extern const ColourKernels kColourKernels;
extern const YCbCrKernels kYCbCrKernels;
extern const ComposeKernels kComposeKernels;
extern const MirrorKernels kMirrorKernels;
extern const RunKernels kRunKernels;
extern const ToneKernels kToneKernels;
extern const WindowKernels kWindowKernels;
extern const WarpKernels kWarpKernels;
extern const BoxKernels kBoxKernels;
extern const MedianKernels kMedianKernels;
extern const ResampleKernels kResampleKernels;
extern const TransposeKernels kTransposeKernels;

constexpr ScalableTag<uint8_t> du8;
constexpr ScalableTag<uint16_t> du16;
constexpr ScalableTag<int16_t> di16;
constexpr ScalableTag<uint32_t> du32;
constexpr ScalableTag<int32_t> di32;
constexpr ScalableTag<uint64_t> du64;
constexpr ScalableTag<float> df32;

using U8 = Vec<ScalableTag<uint8_t>>;
using U16 = Vec<ScalableTag<uint16_t>>;
using I16 = Vec<ScalableTag<int16_t>>;
using I32 = Vec<ScalableTag<int32_t>>;
using U64 = Vec<ScalableTag<uint64_t>>;
using F32 = Vec<ScalableTag<float>>;

// What one vector holds. A block is 16 bytes, the reach of a byte shuffle or a pack.
constexpr size_t kBytes = MaxLanes(du8);
constexpr size_t kPixels = kBytes / kC4;
constexpr size_t kBlocks = kBytes / 16;

// The array {make(0), ..., make(kCount - 1)}. Written out rather than looped, so it stays in registers.
template <size_t kCount, class Make>
HWY_INLINE auto Generate(Make make) {
  return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) VECTOR_LAMBDA {
    return std::array{make(kIndex)...};
  }
  (std::make_index_sequence<kCount>());
}

// ---- Pixels, one in each 32-bit lane

HWY_INLINE I32 LoadPixels(const uint8_t* from) { return BitCast(di32, LoadU(du8, from)); }

template <class V>
HWY_INLINE void StoreBytes(V v, uint8_t* to) {
  StoreU(BitCast(du8, v), du8, to);
}

template <int kByte>
HWY_INLINE I32 Channel(I32 pixels) {
  const I32 shifted = BitCast(di32, ShiftRight<8 * kByte>(BitCast(du32, pixels)));
  return kByte == 3 ? shifted : And(shifted, Set(di32, 0xFF));
}

HWY_INLINE I32 AlphaBits() { return BitCast(di32, Set(du32, 0xFF000000)); }

// Bytes 0 to 2 of each pixel from `colour`, byte 3 from `alpha`.
template <class V>
HWY_INLINE V WithAlphaOf(V alpha, V colour) {
  const V mask = BitCast(DFromV<V>(), AlphaBits());
  return OrAnd(AndNot(mask, colour), mask, alpha);
}

// Bytes 0 and 2, or 1 and 3, of each pixel as 16-bit lanes.
template <class V>
HWY_INLINE U16 EvenBytes(V v) {
  return And(BitCast(du16, v), Set(du16, 0xFF));
}
template <class V>
HWY_INLINE U16 OddBytes(V v) {
  return ShiftRight<8>(BitCast(du16, v));
}

// The same shuffle of every block.
template <class V>
HWY_INLINE V ShuffleBytes(V v, const uint8_t (&order)[16]) {
  return BitCast(DFromV<V>(), TableLookupBytes(BitCast(du8, v), LoadDup128(du8, order)));
}

// ---- Arithmetic

// Each 32-bit lane holds two signed 16-bit numbers, and becomes low * lowWeight + high * highWeight.
template <class V>
HWY_INLINE I32 WeighPairs(V pairs, int16_t lowWeight, int16_t highWeight) {
  const I32 weights = Set(di32, highWeight * 0x10000 + static_cast<uint16_t>(lowWeight));
  return I32{TELVA_INTRINSIC(madd_epi16)(pairs.raw, weights.raw)};
}

// w0 * byte 0 + w1 * byte 1 + w2 * byte 2 of each pixel.
HWY_INLINE I32 WeighColours(I32 pixels, int16_t w0, int16_t w1, int16_t w2) {
  return WeighPairs(EvenBytes(pixels), w0, w2) + WeighPairs(OddBytes(pixels), w1, 0);
}

// Towards zero whatever the host's rounding mode. Unlike ConvertTo, it spends nothing on overflow.
HWY_INLINE I32 Truncate(F32 v) { return I32{TELVA_INTRINSIC(cvttps_epi32)(v.raw)}; }

// ---- Widening and narrowing

// One byte for each 32-bit lane.
HWY_INLINE I32 LoadWidened(const uint8_t* from) {
  return PromoteTo(di32, LoadU(Rebind<uint8_t, ScalableTag<int32_t>>(), from));
}

// Saturates to bytes, block by block: eight of `low`, then eight of `high`.
template <class V>
HWY_INLINE U8 PackBlocks(V low, V high) {
  return U8{TELVA_INTRINSIC(packus_epi16)(low.raw, high.raw)};
}

// Puts back in order the bytes that were packed, block by block, out of kVectors vectors.
template <size_t kVectors>
HWY_INLINE U8 SortPacked(U8 packed) {
  if constexpr (kBlocks == 1) return packed;

  static constexpr auto kOrder = [] {
    constexpr size_t kRun = 4 / kVectors;  // The 32-bit lanes that one vector gives to a block.
    std::array<int32_t, kPixels> order{};
    for (size_t i = 0; i < kPixels; ++i) {
      const size_t run = i / kRun;
      order[i] = static_cast<int32_t>(run % kBlocks * 4 + run / kBlocks * kRun + i % kRun);
    }
    return order;
  }();
  return BitCast(du8, TableLookupLanes(BitCast(di32, packed), SetTableIndices(di32, kOrder.data())));
}

// Both saturate the lanes to bytes, and keep their order.
HWY_INLINE U8 PackBytes(I16 first, I16 second) { return SortPacked<2>(PackBlocks(first, second)); }
HWY_INLINE U8 PackBytes(const std::array<I32, 4>& v) {
  return SortPacked<4>(PackBlocks(ReorderDemote2To(di16, v[0], v[1]), ReorderDemote2To(di16, v[2], v[3])));
}

// ---- Moving lanes

// A vector whose block i comes from `source(i)`.
template <class D, class Source>
HWY_INLINE Vec<D> LoadBlocks(D d, Source source) {
  const auto block = [&](size_t i) VECTOR_LAMBDA {
    return LoadU(Full128<uint8_t>(), reinterpret_cast<const uint8_t*>(source(i)));
  };
#if HWY_TARGET == HWY_AVX3
  __m512i v = _mm512_castsi128_si512(block(0).raw);
  v = _mm512_mask_broadcast_i32x4(v, 0x00F0, block(1).raw);
  v = _mm512_mask_broadcast_i32x4(v, 0x0F00, block(2).raw);
  return BitCast(d, U8{_mm512_mask_broadcast_i32x4(v, 0xF000, block(3).raw)});
#elif HWY_TARGET == HWY_AVX2
  return BitCast(d, Combine(du8, block(1), block(0)));
#else
  return BitCast(d, block(0));
#endif
}

// Stores the first block of `even`, the first of `odd`, the second of `even`, and so on.
HWY_INLINE void StoreAlternateBlocks(I16 even, I16 odd, uint8_t* to) {
#if HWY_TARGET == HWY_AVX3
  StoreBytes(I16{_mm512_permutex2var_epi64(even.raw, _mm512_set_epi64(11, 10, 3, 2, 9, 8, 1, 0), odd.raw)},
             to);
  StoreBytes(I16{_mm512_permutex2var_epi64(even.raw, _mm512_set_epi64(15, 14, 7, 6, 13, 12, 5, 4), odd.raw)},
             to + kBytes);
#elif HWY_TARGET == HWY_AVX2
  StoreBytes(ConcatLowerLower(di16, odd, even), to);
  StoreBytes(ConcatUpperUpper(di16, odd, even), to + kBytes);
#else
  StoreBytes(even, to);
  StoreBytes(odd, to + kBytes);
#endif
}

// The pixels from x on, given those from x - 1 and from x + 1 on. Cheaper than a load across two cache lines.
template <class V>
HWY_INLINE V PixelsBetween(V left, V right) {
  const F32 between{TELVA_INTRINSIC(shuffle_ps)(BitCast(df32, left).raw, BitCast(df32, right).raw,
                                                _MM_SHUFFLE(2, 1, 2, 1))};
  return BitCast(DFromV<V>(), between);
}

// Picks lanes out of two vectors laid end to end.
HWY_INLINE F32 PickLanes(F32 low, F32 high, I32 index) {
#if HWY_TARGET == HWY_AVX3
  return F32{_mm512_permutex2var_ps(low.raw, index.raw, high.raw)};
#else
  const auto within = IndicesFromVec(df32, And(index, Set(di32, kPixels - 1)));
  const auto inHigh = RebindMask(df32, Gt(index, Set(di32, kPixels - 1)));
  return IfThenElse(inHigh, TableLookupLanes(high, within), TableLookupLanes(low, within));
#endif
}

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
