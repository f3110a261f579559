// Transposition, in tiles one block wide and as high as a vector is long.
#include "ipp/kernels/simd.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

template <class T>
constexpr ptrdiff_t kTileWidth = kBytes / kBlocks / sizeof(T);
template <class T>
constexpr ptrdiff_t kTileHeight = kBytes / sizeof(T);

// The source is crossed in bands of rows that make this much of each destination row: enough to fill whole
// cache lines there, yet few enough rows for their lines to stay cached from one tile to the next.
constexpr size_t kBandBytes = 256;

// Transposes the square that each block forms across the vectors, by log2(kCount) perfect shuffles.
template <size_t kDone = 1, class V, size_t kCount>
HWY_INLINE std::array<V, kCount> TransposeBlocks(const std::array<V, kCount>& v) {
  if constexpr (kDone == kCount) {
    return v;
  } else {
    return TransposeBlocks<2 * kDone>(Generate<kCount>([&](size_t i) VECTOR_LAMBDA {
      const V a = v[i / 2];
      const V b = v[i / 2 + kCount / 2];
      return i % 2 == 0 ? InterleaveLower(DFromV<V>(), a, b) : InterleaveUpper(DFromV<V>(), a, b);
    }));
  }
}

// The squares of a tile go into the blocks of one set of vectors, so each store is a whole vector.
template <class T>
HWY_INLINE void TransposeTile(ConstRows src, Rows dst) {
  constexpr ptrdiff_t kSide = kTileWidth<T>;
  const auto columns = TransposeBlocks(Generate<kSide>([&](ptrdiff_t row) VECTOR_LAMBDA {
    return LoadBlocks(ScalableTag<T>(), [&](ptrdiff_t square) { return src[square * kSide + row]; });
  }));
#pragma GCC unroll 16
  for (ptrdiff_t i = 0; i < kSide; ++i) StoreBytes(columns[i], dst[i]);
}

template <class T>
void TransposeOneByOne(ConstRows src, Rows dst, IppiSize size) {
  for (ptrdiff_t x = 0; x < size.width; ++x) {
    for (ptrdiff_t y = 0; y < size.height; ++y) {
      std::memmove(dst[x] + y * sizeof(T), src[y] + x * sizeof(T), sizeof(T));
    }
  }
}

// The last tile each way moves back to overlap the one before it.
template <class T>
void TransposeImage(ConstRows src, Rows dst, IppiSize size) {
  const ptrdiff_t lastX = size.width - kTileWidth<T>;
  const ptrdiff_t lastY = size.height - kTileHeight<T>;
  if (lastX < 0 || lastY < 0) return TransposeOneByOne<T>(src, dst, size);

  constexpr ptrdiff_t kBandHeight = kBandBytes / sizeof(T);
  for (ptrdiff_t band = 0; band < size.height; band += kBandHeight) {
    const ptrdiff_t bandEnd = std::min<ptrdiff_t>(band + kBandHeight, size.height);
    for (ptrdiff_t left = 0; left < size.width; left += kTileWidth<T>) {
      for (ptrdiff_t top = band; top < bandEnd; top += kTileHeight<T>) {
        const ptrdiff_t x = std::min(left, lastX);
        const ptrdiff_t y = std::min(top, lastY);
        TransposeTile<T>(src.From(x, y, sizeof(T)), dst.From(y, x, sizeof(T)));
      }
    }
  }
}

}  // namespace

const TransposeKernels kTransposeKernels = {
    .bytes = TransposeImage<uint8_t>,
    .pixels = TransposeImage<uint32_t>,
};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
