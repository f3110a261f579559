// The 3 x 3 operations: one frame, and a rule for each. Every byte is filtered on its own.
#include "ipp/kernels/driver.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {
namespace {

// A vector of pixels, and the same vector moved by one pixel in each direction. A rule loads what it needs.
struct Window {
  HWY_INLINE U8 operator()(ptrdiff_t dx, ptrdiff_t dy) const {
    return LoadU(du8, rows[dy + 1] + dx * static_cast<ptrdiff_t>(kC4));
  }

  std::array<const uint8_t*, 3> rows;
};

enum class Alpha { kFiltered, kKept };

template <U8 (*kRule)(Window), Alpha kAlpha = Alpha::kFiltered, size_t kMargin = kC4>
void FilterRow(const uint8_t* above, const uint8_t* here, const uint8_t* below, uint8_t* out, size_t count) {
  const auto kernel = [](const uint8_t* a, const uint8_t* h, const uint8_t* b, uint8_t* to) VECTOR_LAMBDA {
    const U8 result = kRule({{a, h, b}});
    StoreBytes(kAlpha == Alpha::kKept ? WithAlphaOf(LoadU(du8, to), result) : result, to);
  };
  DriveOverlapping<kPixels>(count, kernel, In<kC4, kMargin>(above), In<kC4, kMargin>(here),
                            In<kC4, kMargin>(below), Out<kC4>(out));
}

HWY_INLINE U8 Max3(U8 a, U8 b, U8 c) { return Max(Max(a, b), c); }
HWY_INLINE U8 Min3(U8 a, U8 b, U8 c) { return Min(Min(a, b), c); }
HWY_INLINE U8 Median3(U8 a, U8 b, U8 c) { return Max(Min(a, b), Min(Max(a, b), c)); }

// Combines each column of the window, and then the three results. The middle column's
// result is already among those of the outer two.
template <class At, class Combine>
HWY_INLINE auto Separably(At at, Combine combine) {
  const auto left = combine(at(-1, -1), at(-1, 0), at(-1, 1));
  const auto right = combine(at(1, -1), at(1, 0), at(1, 1));
  return combine(left, PixelsBetween(left, right), right);
}

template <U8 (*kCombine)(U8, U8, U8)>
HWY_INLINE U8 Fold(Window w) {
  return Separably(w, [](U8 a, U8 b, U8 c) VECTOR_LAMBDA { return kCombine(a, b, c); });
}

HWY_INLINE U8 Gradient(Window w) { return Fold<Max3>(w) - Fold<Min3>(w); }
HWY_INLINE U8 MedianHoriz(Window w) { return Median3(w(-1, 0), w(0, 0), w(1, 0)); }
HWY_INLINE U8 MedianVert(Window w) { return Median3(w(0, -1), w(0, 0), w(0, 1)); }

// Neither the least nor the greatest of the four neighbours can be the median of five.
HWY_INLINE U8 MedianCross(Window w) {
  const U8 low = Max(Min(w(-1, 0), w(1, 0)), Min(w(0, -1), w(0, 1)));
  const U8 high = Min(Max(w(-1, 0), w(1, 0)), Max(w(0, -1), w(0, 1)));
  return Median3(low, high, w(0, 0));
}

// A tie rounds to the even neighbour, so repeated passes do not brighten the picture.
template <int kBits>
HWY_INLINE U16 DivideByPowerOf2(U16 sum) {
  const U16 isOdd = And(ShiftRight<kBits>(sum), Set(du16, 1));
  return ShiftRight<kBits>(sum + Set(du16, (1 << (kBits - 1)) - 1) + isOdd);
}

// Runs `rule` in 16 bits, on the even bytes and then on the odd ones. It must give 0 to 255.
template <class Rule>
HWY_INLINE U8 Widened(Window w, Rule rule) {
  const U16 even = rule([&](ptrdiff_t dx, ptrdiff_t dy) VECTOR_LAMBDA { return EvenBytes(w(dx, dy)); });
  const U16 odd = rule([&](ptrdiff_t dx, ptrdiff_t dy) VECTOR_LAMBDA { return OddBytes(w(dx, dy)); });
  return BitCast(du8, Or(even, ShiftLeft<8>(odd)));
}

HWY_INLINE U8 Gauss(Window w) {
  return Widened(w, [](auto at) VECTOR_LAMBDA {
    return DivideByPowerOf2<4>(
        Separably(at, [](U16 a, U16 b, U16 c) VECTOR_LAMBDA { return a + b + b + c; }));
  });
}

HWY_INLINE U8 Sharpen(Window w) {
  return Widened(w, [](auto at) VECTOR_LAMBDA {
    const U16 centre = PixelsBetween(at(-1, 0), at(1, 0));
    const U16 around = Separably(at, [](U16 a, U16 b, U16 c) VECTOR_LAMBDA { return a + b + c; }) - centre;
    const U16 sharpened = DivideByPowerOf2<3>(SaturatedSub(ShiftLeft<4>(centre), around));
    return BitCast(du16, Min(BitCast(di16, sharpened), Set(di16, 255)));
  });
}

}  // namespace

const WindowKernels kWindowKernels = {
    .medianHoriz = FilterRow<MedianHoriz>,
    .medianVert = FilterRow<MedianVert, Alpha::kFiltered, 0>,
    .medianCrossColours = FilterRow<MedianCross, Alpha::kKept>,
    .gauss = FilterRow<Gauss>,
    .sharpen = FilterRow<Sharpen>,
    .dilate = FilterRow<Fold<Max3>>,
    .erode = FilterRow<Fold<Min3>>,
    .dilateColours = FilterRow<Fold<Max3>, Alpha::kKept>,
    .erodeColours = FilterRow<Fold<Min3>, Alpha::kKept>,
    .gradient = FilterRow<Gradient>,
};

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
