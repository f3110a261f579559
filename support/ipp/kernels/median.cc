// The median of a square: by sorting networks for the small radii, and by histograms for the rest.
#include "ipp/kernels/driver.h"
#include "ipp/kernels/sorting_network.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

// ---- Sorting networks

template <size_t kCount>
using List = std::array<U8, kCount>;

template <size_t kCount>
constexpr SortingNetwork kSorting = SortingNetwork::Sorting(kCount);
template <size_t kCountA, size_t kCountB>
constexpr SortingNetwork kMerging = SortingNetwork::Merging(kCountA, kCountB);

HWY_INLINE void Order(U8& low, U8& high) {
  const U8 least = Min(low, high);
  high = Max(low, high);
  low = least;
}

template <const SortingNetwork& kNetwork, size_t kCount>
HWY_INLINE List<kCount> Apply(List<kCount> wires) {
  [&]<size_t... kIndex>(std::index_sequence<kIndex...>) VECTOR_LAMBDA {
    (Order(std::get<kNetwork.comparisons[kIndex].first>(wires),
           std::get<kNetwork.comparisons[kIndex].second>(wires)),
     ...);
  }
  (std::make_index_sequence<kNetwork.comparisonCount>());
  return Generate<kCount>([&](size_t i) VECTOR_LAMBDA { return wires[kNetwork.sorted.at[i]]; });
}

template <size_t kCountA, size_t kCountB>
HWY_INLINE auto Merge(const List<kCountA>& a, const List<kCountB>& b) {
  const auto both = [&](size_t i) VECTOR_LAMBDA { return i < kCountA ? a[i] : b[i - kCountA]; };
  return Apply<kMerging<kCountA, kCountB>>(Generate<kCountA + kCountB>(both));
}

// All the values of kRows rows of the window, in order. Each pointer is at the middle of its row.
template <size_t kRadius, size_t kRows>
HWY_INLINE auto SortedRows(const uint8_t* const* rows) {
  constexpr size_t kSide = 2 * kRadius + 1;
  if constexpr (kRows == 1) {
    const uint8_t* left = rows[0] - kRadius * kC4;
    const auto load = [&](size_t i) VECTOR_LAMBDA { return LoadU(du8, left + i * kC4); };
    return Apply<kSorting<kSide>>(Generate<kSide>([&](size_t i) VECTOR_LAMBDA {
      return i % 2 == 0 ? load(i) : PixelsBetween(load(i - 1), load(i + 1));
    }));
  } else {
    return Merge(SortedRows<kRadius, kRows / 2>(rows),
                 SortedRows<kRadius, kRows - kRows / 2>(rows + kRows / 2));
  }
}

// The windows of two pixels, one above the other, share all but one row each. One more row can move the
// median by no more than its length, so only the middle of the shared values matters.
template <size_t kRadius>
HWY_INLINE void MedianPair(const std::array<const uint8_t*, 2 * kRadius + 2>& rows, uint8_t* upper,
                           uint8_t* lower) {
  constexpr size_t kSide = 2 * kRadius + 1;
  const auto shared = SortedRows<kRadius, kSide - 1>(&rows[1]);
  const U8* middle = &shared[kSide * kSide / 2 - kSide];

  const auto medianWith = [&](const uint8_t* const* row) VECTOR_LAMBDA {
    const List<kSide> own = SortedRows<kRadius, 1>(row);
    return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) VECTOR_LAMBDA {
      U8 median = middle[kSide];
      ((median = Min(median, Max(middle[kIndex], own[kSide - 1 - kIndex]))), ...);
      return median;
    }
    (std::make_index_sequence<kSide>());
  };
  StoreBytes(medianWith(&rows.front()), upper);
  StoreBytes(medianWith(&rows.back()), lower);
}

template <size_t kRadius>
void MedianByNetwork(ConstRows src, Rows dst, IppiSize size) {
  constexpr ptrdiff_t kReach = kRadius;
  const auto kernel = [](uint8_t* upper, uint8_t* lower, auto... rows)
                          VECTOR_LAMBDA { MedianPair<kRadius>({rows...}, upper, lower); };
  for (ptrdiff_t y = 0; y < size.height; y += 2) {
    // A last row on its own is paired with itself: its first row stands in for the one beyond its window.
    const bool alone = y + 1 == size.height;
    const auto row = [&](ptrdiff_t i) { return src[y - kReach + (alone ? i % (2 * kReach + 1) : i)]; };
    [&]<size_t... kIndex>(std::index_sequence<kIndex...>) VECTOR_LAMBDA {
      DriveOverlapping<kPixels>(size.width, kernel, Out<kC4>(dst[y]), Out<kC4>(dst[alone ? y : y + 1]),
                                In<kC4, kRadius * kC4>(row(kIndex))...);
    }
    (std::make_index_sequence<2 * kRadius + 2>());
  }
}

// ---- Histograms, after Perreault and Hebert. Every column of the window keeps a coarse histogram of its
// values' high halves and, for each of those, a fine one of the low halves. The window's own histograms gain
// one column and lose one at each step. All are cumulative, so a search is one comparison.

constexpr size_t kBins = 16;

// Bin i counts the values up to i.
template <class Count>
class Bins {
 public:
  HWY_INLINE void Clear() { parts_.fill(Zero(D())); }

  template <class Narrow>
  HWY_INLINE void Add(const Narrow* counts) {
    for (size_t i = 0; i < kParts; ++i) parts_[i] += Part(counts, i);
  }
  template <class Narrow>
  HWY_INLINE void Subtract(const Narrow* counts) {
    for (size_t i = 0; i < kParts; ++i) parts_[i] -= Part(counts, i);
  }

  // The bin of the value that has `rank` others before it. `rank` becomes its rank within that bin.
  HWY_INLINE size_t Find(Count& rank) const {
    Count upTo[2 * kBins];
    upTo[kBins - 1] = 0;
    size_t bin = 0;
    for (size_t i = 0; i < kParts; ++i) {
      bin += CountTrue(D(), Lt(parts_[i], Set(D(), rank + 1)));
      StoreU(parts_[i], D(), upTo + kBins + i * kLanes);
    }
    rank -= upTo[kBins - 1 + bin];
    return bin;
  }

 private:
  using D = CappedTag<Count, kBins>;
  static constexpr size_t kLanes = MaxLanes(D());
  static constexpr size_t kParts = kBins / kLanes;

  template <class Narrow>
  static HWY_INLINE Vec<D> Part(const Narrow* counts, size_t i) {
    return PromoteTo(D(), LoadU(Rebind<Narrow, D>(), counts + i * kLanes));
  }

  std::array<Vec<D>, kParts> parts_;
};

// The histograms of every column of a strip.
template <class Count>
class Columns {
 public:
  Columns(Count* memory, size_t count) : memory_(memory), count_(count) {
    std::fill_n(memory, count * kCountsPerColumn, 0);
  }

  HWY_INLINE Count* Coarse(size_t x) const { return memory_ + x * kBins; }
  HWY_INLINE Count* Fine(size_t high, size_t x) const { return Coarse((high + 1) * count_ + x); }

  // Counts one channel of a row in, or out again.
  template <bool kEntering>
  HWY_INLINE void Tally(const uint8_t* row) const {
    const Columns self = *this;  // A local copy cannot be aliased by the bytes stored.
    for (size_t x = 0; x < self.count_; ++x) {
      const size_t value = row[x * kC4];
      Step<kEntering>(self.Coarse(x), value / kBins);
      Step<kEntering>(self.Fine(value / kBins, x), value % kBins);
    }
  }

 private:
  template <bool kEntering>
  static HWY_INLINE void Step(Count* bins, size_t first) {
    // The last kBins of these zeros and ones, moved along by `first`, are 1 from bin `first` on.
    alignas(64) static constexpr Count kRamp[2 * kBins] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                           1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const CappedTag<Count, kBins> d;
    for (size_t i = 0; i < kBins; i += Lanes(d)) {
      const auto ones = LoadU(d, kRamp + kBins - first + i);
      StoreU(kEntering ? LoadU(d, bins + i) + ones : LoadU(d, bins + i) - ones, d, bins + i);
    }
  }

  Count* memory_;
  size_t count_;
};

template <class ColumnCount, class WindowCount>
HWY_INLINE void MedianRow(const Columns<ColumnCount> columns, ptrdiff_t side, uint8_t* out, ptrdiff_t width) {
  Bins<WindowCount> coarse;
  coarse.Clear();
  for (ptrdiff_t x = 0; x + 1 < side; ++x) coarse.Add(columns.Coarse(x));

  // A fine histogram is brought up to date only when the median lies in it.
  std::array<Bins<WindowCount>, kBins> fine{};
  std::array<ptrdiff_t, kBins> fineIsAt{};
  fineIsAt.fill(-side);

  for (ptrdiff_t x = 0; x < width; ++x) {
    coarse.Add(columns.Coarse(x + side - 1));
    auto rank = static_cast<WindowCount>(side * side / 2);
    const size_t high = coarse.Find(rank);
    coarse.Subtract(columns.Coarse(x));

    Bins<WindowCount> bins = fine[high];
    if (2 * (x - fineIsAt[high]) < side) {
      for (ptrdiff_t i = fineIsAt[high]; i < x; ++i) {
        bins.Add(columns.Fine(high, i + side));
        bins.Subtract(columns.Fine(high, i));
      }
    } else {
      bins.Clear();
      for (ptrdiff_t i = x; i < x + side; ++i) bins.Add(columns.Fine(high, i));
    }
    fine[high] = bins;
    fineIsAt[high] = x;
    out[x * kC4] = static_cast<uint8_t>(high * kBins + bins.Find(rank));
  }
}

template <class ColumnCount, class WindowCount>
void MedianStrip(ConstRows window, Rows dst, IppiSize size, int side, ColumnCount* memory) {
  const Columns<ColumnCount> columns(memory, size.width + side - 1);
  for (int y = 0; y + 1 < side; ++y) columns.template Tally<true>(window[y]);
  for (int y = 0; y < size.height; ++y) {
    columns.template Tally<true>(window[y + side - 1]);
    MedianRow<ColumnCount, WindowCount>(columns, side, dst[y], size.width);
    columns.template Tally<false>(window[y]);
  }
}

// The counts are as narrow as the window allows. Signed lanes compare fastest.
void MedianByHistograms(ConstRows window, Rows dst, IppiSize size, int side, uint16_t* memory) {
  if (side <= INT16_MAX / side) {
    MedianStrip<uint8_t, int16_t>(window, dst, size, side, reinterpret_cast<uint8_t*>(memory));
  } else {
    MedianStrip<uint16_t, int32_t>(window, dst, size, side, memory);
  }
}

}  // namespace

const MedianKernels kMedianKernels = {
    .byNetwork = {MedianByNetwork<1>, MedianByNetwork<2>, MedianByNetwork<3>},
    .byHistograms = MedianByHistograms,
};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
