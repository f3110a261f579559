// The passes of a resize. Those that may have any number of taps work in floats, since no 16-bit weight is
// fine enough for every ratio.
#include "ipp/kernels/driver.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

// Calls `body(taps)`, with the usual small counts as constants so that their loops unroll.
template <class Body>
HWY_INLINE void WithTapCount(size_t taps, Body body) {
  // An integral_constant converts to size_t at compile time, so a generic body sees a fixed loop
  // bound. The default passes the plain number, and the same body then loops at run time.
  switch (taps) {
    case 1:
      return body(std::integral_constant<size_t, 1>());
    case 2:
      return body(std::integral_constant<size_t, 2>());
    case 3:
      return body(std::integral_constant<size_t, 3>());
    case 4:
      return body(std::integral_constant<size_t, 4>());
    default:
      return body(taps);
  }
}

// The sums over the taps of `weight(tap) * values(tap)[i]`. A very long sum is made in stretches, since a
// float that has grown large would round the tiny terms away.
template <class Weight, class Values>
HWY_INLINE auto WeightedSums(size_t taps, Weight weight, Values values) {
  using Sums = decltype(values(0));
  constexpr size_t kCount = std::tuple_size_v<Sums>;
  constexpr size_t kStretch = 8192;

  // The sum starts from the product of the first tap, not from zero, so taps must be at least 1.
  // With 20000 taps the stretches hold 8192, 8192 and 3616 terms, and the std::min ends the last
  // one.
  const auto stretch = [&](size_t first) VECTOR_LAMBDA {
    const Sums start = values(first);
    Sums sums = Generate<kCount>([&](size_t i) VECTOR_LAMBDA { return start[i] * weight(first); });
    for (size_t tap = first + 1; tap < std::min(taps, first + kStretch); ++tap) {
      const Sums next = values(tap);
      sums = Generate<kCount>([&](size_t i) VECTOR_LAMBDA { return MulAdd(next[i], weight(tap), sums[i]); });
    }
    return sums;
  };

  Sums total = stretch(0);
  for (size_t first = kStretch; first < taps; first += kStretch) {
    const Sums part = stretch(first);
    total = Generate<kCount>([&](size_t i) VECTOR_LAMBDA { return total[i] + part[i]; });
  }
  return total;
}

// Widening makes four bytes of each one, so kBytes bytes fill four float vectors, in their order.
HWY_INLINE std::array<F32, 4> LoadAsFloats(const uint8_t* from) {
  return Generate<4>([&](size_t i)
                         VECTOR_LAMBDA { return ConvertTo(df32, LoadWidened(from + i * kPixels)); });
}

void BlendBytes(ConstRows rows, const float* HWY_RESTRICT weights, size_t taps, float* HWY_RESTRICT out,
                size_t count) {
  const auto blend = [&](size_t x, size_t tapCount, auto values) VECTOR_LAMBDA {
    const auto sums = WeightedSums(
        tapCount, [&](size_t tap) VECTOR_LAMBDA { return Set(df32, weights[tap]); }, values);
    for (size_t i = 0; i < sums.size(); ++i) StoreU(sums[i], df32, out + x + i * kPixels);
  };

  // count is in bytes, and each byte yields one float. The tap count is made constant for the
  // whole vectors alone; the single ragged vector takes the plain number.
  const size_t whole = count - count % kBytes;
  WithTapCount(taps, [&](auto tapCount) VECTOR_LAMBDA {
    for (size_t x = 0; x < whole; x += kBytes) {
      blend(x, tapCount, [&](ptrdiff_t tap) VECTOR_LAMBDA { return LoadAsFloats(rows[tap] + x); });
    }
  });
  if (whole == count) return;
  // The input is limited to the count - whole bytes that remain, but four full vectors are still
  // stored. The output therefore needs room for count rounded up to a multiple of kBytes: with
  // 16-byte vectors, a count of 20 writes 32 floats.
  blend(whole, taps, [&](ptrdiff_t tap) VECTOR_LAMBDA {
    return LoadAsFloats(RaggedEnd<kBytes, const uint8_t, 1, 0>(rows[tap] + whole, count - whole).Items());
  });
}

template <size_t kTaps>
void BlendFilteredOf(const int16_t* const* rows, const float* weights, uint8_t* out, size_t count) {
  // A sample has kSampleBits fraction bits and a weight kWeightBits. Their product has the sum of
  // both, and MulFixedPoint15 has already shifted 15 of them away.
  constexpr int kProductBits = kSampleBits + kWeightBits - 15;
  const auto from = Generate<kTaps>([&](size_t tap) { return rows[tap]; });
  const auto factors = Generate<kTaps>([&](size_t tap) VECTOR_LAMBDA {
    // The cast drops what is left of the fraction, and the scaled weight must fit a signed 16-bit
    // number.
    return Set(di16, static_cast<int16_t>(weights[tap] * (1 << kWeightBits)));
  });
  const auto blend = [&](size_t x) VECTOR_LAMBDA {
    // Starting from half a unit makes the final shift round to nearest. The additions below do not
    // saturate, so the partial sums must stay within 16 bits.
    I16 sum = Set(di16, 1 << (kProductBits - 1));
    for (size_t tap = 0; tap < kTaps; ++tap) sum += MulFixedPoint15(LoadU(di16, from[tap] + x), factors[tap]);
    return ShiftRight<kProductBits>(sum);
  };

  size_t x = 0;
  const auto kernel = [&](uint8_t* to) VECTOR_LAMBDA {
    // Each blend gives half a vector of bytes as 16-bit lanes. Packing saturates, so a sum pushed
    // below 0 or above 255 by negative weights is clamped.
    StoreBytes(PackBytes(blend(x), blend(x + kBytes / 2)), to);
    // The rows are not handed to Drive, so the kernel keeps its own place in them. That depends on
    // calls in ascending order, one for each kBytes of output, and each call reads kBytes samples
    // from every row.
    x += kBytes;
  };
  Drive<kBytes>(count, kernel, Out<1>(out));
}

void BlendFiltered(const int16_t* const* rows, const float* weights, size_t taps, uint8_t* out,
                   size_t count) {
  static constexpr std::array kByTaps = {BlendFilteredOf<1>, BlendFilteredOf<2>, BlendFilteredOf<3>,
                                         BlendFilteredOf<kMaxPlainTaps>};
  // The index is not checked: taps must be from 1 to 4.
  kByTaps[taps - 1](rows, weights, out, count);
}

// One vector of output samples. Their sources are picked out of one or two vectors where they lie that
// close together, and fetched apart otherwise.
template <size_t kChannels>
HWY_INLINE F32 FilterSamples(const float* row, const int32_t* starts, const float* weights, size_t taps) {
  const auto sum = [&](auto fetch) VECTOR_LAMBDA {
    // Weights lie in groups, with the first tap's weights for a group of outputs ahead of the
    // second tap's. Moving on by a tap shifts every source by one whole pixel, so the starts serve
    // for all taps.
    return WeightedSums(
        taps, [&](size_t tap) VECTOR_LAMBDA { return LoadU(df32, weights + tap * RowFilter::kGroup); },
        [&](size_t tap) VECTOR_LAMBDA { return std::array{fetch(row + tap * kChannels)}; })[0];
  };

  // Two whole pixels are loaded faster than they are picked.
  if constexpr (kPixels / kChannels > 2) {
    const int32_t first = starts[0];
    // The starts must ascend, since the first and last alone decide the reach. With eight lanes,
    // starts from 10 to 17 have a reach of 7 and fit one vector, while 10 to 22 need two. Whole
    // vectors are loaded from the first start, so the row must be readable that far.
    const size_t reach = starts[kPixels - 1] - first;
    const I32 index = LoadU(di32, starts) - Set(di32, first);
    if (reach < kPixels) {
      return sum([&](const float* at) VECTOR_LAMBDA {
        return TableLookupLanes(LoadU(df32, at + first), IndicesFromVec(df32, index));
      });
    }
    if (reach < 2 * kPixels) {
      return sum([&](const float* at) VECTOR_LAMBDA {
        return PickLanes(LoadU(df32, at + first), LoadU(df32, at + first + kPixels), index);
      });
    }
  }
  return sum([&](const float* at) VECTOR_LAMBDA {
    if constexpr (kChannels == kC4) {
      // There is one start for each sample, so every fourth belongs to a new pixel. One block
      // takes its four channels together, which must be adjacent in the row.
      return LoadBlocks(df32, [&](size_t pixel) { return at + starts[pixel * kC4]; });
    } else {
      return GatherIndex(df32, at, LoadU(di32, starts));
    }
  });
}

template <size_t kChannels>
void FilterRowOf(const RowFilter filter, const float* row, int16_t* out) {
  WithTapCount(filter.taps, [&](auto taps) VECTOR_LAMBDA {
    const Rebind<int16_t, ScalableTag<int32_t>> narrow;
    // Every round reads and writes a full vector, so the starts, weights and output must extend to
    // count rounded up to a multiple of kPixels.
    for (size_t i = 0; i < filter.count; i += kPixels) {
      const F32 sums = FilterSamples<kChannels>(row, filter.starts + i, filter.Weights(i), taps);
      // Adding a half before truncating rounds sums that are not negative to nearest: a scaled 2.6
      // becomes 3.1, then 3.
      const I32 fixed = Truncate(MulAdd(sums, Set(df32, 1 << kSampleBits), Set(df32, 0.5F)));
      StoreU(DemoteTo(narrow, fixed), narrow, out + i);
    }
  });
}

void FilterRow(const RowFilter& filter, const float* row, int16_t* out) {
  (filter.channels == kC4 ? FilterRowOf<kC4> : FilterRowOf<kC1>)(filter, row, out);
}

template <size_t kTaps>
void ShuffleRowOf(const ShuffleFilter filter, const uint8_t* row, int16_t* out) {
  // A shuffle index with its top bit set gives 0. Each 16-bit lane thus pairs a place in its low
  // byte with 0x80 in its high byte, which widens the sample as it is picked. With four channels,
  // 0x8002 moves on to 0x8006; the low byte must stay below 16.
  const I16 zeroHighByte = Set(di16, INT16_MIN);
  const I16 nextTap = Set(di16, static_cast<int16_t>(filter.channels));
  for (size_t i = 0; i < filter.count; i += Lanes(di16)) {
    const int32_t* windows = filter.windows + i / ShuffleFilter::kRun;
    // A byte shuffle cannot cross blocks, so each block gets its own 16-byte window, which must
    // hold every tap of the eight outputs in that block.
    const I16 bytes = LoadBlocks(di16, [&](size_t run) { return row + windows[run]; });
    I16 places =
        Or(PromoteTo(di16, LoadU(Rebind<uint8_t, ScalableTag<int16_t>>(), filter.places + i)), zeroHighByte);
    I16 sum = Zero(di16);
    for (size_t tap = 0; tap < kTaps; ++tap, places += nextTap) {
      // The multiplication takes away 15 bits and the weight brings kWeightBits, so this shift
      // leaves the product with exactly kSampleBits fraction bits, the same scale that FilterRowOf
      // writes.
      const I16 samples = ShiftLeft<15 + kSampleBits - kWeightBits>(TableLookupBytesOr0(bytes, places));
      sum += MulFixedPoint15(samples, LoadU(di16, filter.Weights(i) + tap * ShuffleFilter::kGroup));
    }
    StoreU(sum, di16, out + i);
  }
}

void ShuffleRow(const ShuffleFilter& filter, const uint8_t* row, int16_t* out) {
  static constexpr std::array kByTaps = {ShuffleRowOf<1>, ShuffleRowOf<2>, ShuffleRowOf<3>,
                                         ShuffleRowOf<kMaxPlainTaps>};
  // As in BlendFiltered, taps must be from 1 to 4.
  kByTaps[filter.taps - 1](filter, row, out);
}

}  // namespace

const ResampleKernels kResampleKernels = {
    .blendBytes = BlendBytes,
    .blendFiltered = BlendFiltered,
    .filterRow = FilterRow,
    .shuffleRow = ShuffleRow,
};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
