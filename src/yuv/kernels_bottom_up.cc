/*
 * Each kernel here is a pair of small rules handed to ScaleBottomUp, which walks the destination
 * region from its top row down. The interior rule gets four neighbours and two fractions; the edge
 * rule gets a single source pixel and serves the last column and the last row. Beyond the rules,
 * the kernels differ only in the bytes per pixel on either side. Nothing is kept between calls.
 */
#include <cstring>

#include "yuv/plane_kernels.h"
#include "yuv/stepping.h"

namespace telva {
namespace {

constexpr int kSampleBytes = 1;
constexpr int kPixelBytes = 4;
constexpr int kColours = 3;
constexpr int kAlpha = 3;
constexpr int kOpaque = 255;

// Flips the row number: in a plane 10 rows high, picture row 0 is memory row 9, and picture row 9
// is memory row 0.
uint8_t* PictureRow(const PlaneDesc& plane, ptrdiff_t row) {
  return MemoryRow(plane, plane.height - row - 1);
}

// Calls `edge(pixel, out)` for the last column and the last row, and `interior(neighbours, out)` elsewhere.
template <int kSrcBytes, int kDstBytes, class Interior, class Edge>
int ScaleBottomUp(const PlaneDesc* src, const PlaneDesc* dst, Interior interior, Edge edge) {
  if (!CanStep(src, dst)) return 0;
  const Stepper across = Stepper::Across(*src, *dst);
  const Stepper down = Stepper::Down(*src, *dst);

  // `source` serves only the last column. In the interior rows it is the upper row, so that column
  // is not mixed with the row below. `write` handles the columns before it.
  const auto writeRow = [&](int row, const uint8_t* source, auto write) {
    uint8_t* out = PictureRow(*dst, ptrdiff_t{dst->y} + row) + ptrdiff_t{dst->x} * kDstBytes;
    // With w = 5, `write` gets columns 0 to 3 and `edge` gets column 4. `out` has then been
    // stepped to that last pixel.
    for (int column = 0; column < dst->w - 1; ++column, out += kDstBytes) write(across[column], out);
    edge(source + across.Last() * kSrcBytes, out);
  };

  for (int row = 0; row < dst->h - 1; ++row) {
    const Position y = down[row];
    const uint8_t* upper = PictureRow(*src, y.at);
    const uint8_t* lower = PictureRow(*src, y.next);
    writeRow(row, upper, [&](Position x, uint8_t* out) {
      const ptrdiff_t left = x.at * kSrcBytes;
      const ptrdiff_t right = x.next * kSrcBytes;
      interior(Neighbours{upper + left, upper + right, lower + left, lower + right, x.fraction, y.fraction},
               out);
    });
  }
  // The last row has no lower row to mix with, so its pixels all go through `edge`, each at its
  // own column position.
  const uint8_t* last = PictureRow(*src, down.Last());
  writeRow(dst->h - 1, last, [&](Position x, uint8_t* out) { edge(last + x.at * kSrcBytes, out); });
  return 1;
}

// The edge's rule holds in the interior too, for the upper left pixel.
template <int kSrcBytes, int kDstBytes, class Rule>
int ScaleBottomUpNearest(const PlaneDesc* src, const PlaneDesc* dst, Rule rule) {
  // Both fractions are dropped, so a position is in effect truncated to the pixel at its upper
  // left.
  return ScaleBottomUp<kSrcBytes, kDstBytes>(
      src, dst, [&](const Neighbours& around, uint8_t* out) { rule(around.upperLeft, out); }, rule);
}

// Unlike memcpy, memmove permits `pixel` and `out` to be the same place.
void CopyPixel(const uint8_t* pixel, uint8_t* out) { std::memmove(out, pixel, kPixelBytes); }

// The two weights add up to 255, so the result stays within a byte. The division truncates: 200
// over 100 at alpha 128 is (25600 + 12700) / 255 = 150.
uint8_t Over(int top, int bottom, int alpha) {
  return static_cast<uint8_t>((top * alpha + bottom * (kOpaque - alpha)) / kOpaque);
}

// The clearing must come first, or it would wipe out the alpha just stored. Colours stay as they
// are under any other mask value.
void ApplyMask(int mask, int alpha, uint8_t* out) {
  if (mask == 0) std::memset(out, 0, kPixelBytes);
  out[kAlpha] = static_cast<uint8_t>(alpha);
}

// The product is worked out from the old alpha before ApplyMask changes the pixel. Alpha 200 under
// mask 128 becomes 25600 / 255 = 100, and mask 255 changes nothing.
void MultiplyAlpha(int mask, uint8_t* out) { ApplyMask(mask, out[kAlpha] * mask / kOpaque, out); }

}  // namespace

int ScaleBilinear8(const PlaneDesc* src, const PlaneDesc* dst) {
  return ScaleBottomUp<kSampleBytes, kSampleBytes>(
      src, dst, [](const Neighbours& around, uint8_t* out) { *out = around.Bilinear(); },
      [](const uint8_t* sample, uint8_t* out) { *out = *sample; });
}

int ScaleBilinear32(const PlaneDesc* src, const PlaneDesc* dst) {
  const auto interior = [](const Neighbours& around, uint8_t* out) {
    for (int c = 0; c < kColours; ++c) out[c] = around.Bilinear(c);
    out[kAlpha] = around.upperLeft[kAlpha];
  };
  return ScaleBottomUp<kPixelBytes, kPixelBytes>(src, dst, interior, CopyPixel);
}

int ScaleNearest32(const PlaneDesc* src, const PlaneDesc* dst) {
  return ScaleBottomUpNearest<kPixelBytes, kPixelBytes>(src, dst, CopyPixel);
}

int ScaleBlendBilinear32(const PlaneDesc* src, const PlaneDesc* dst) {
  // The destination is an input too, so it must hold a picture beforehand. The upper left pixel's
  // alpha weighs the interpolated colours. Alpha itself grows towards 255: source 128 over
  // destination 100 gives (32640 + 12700) / 255 = 177.
  const auto interior = [](const Neighbours& around, uint8_t* out) {
    const int alpha = around.upperLeft[kAlpha];
    for (int c = 0; c < kColours; ++c) out[c] = Over(around.Bilinear(c), out[c], alpha);
    out[kAlpha] = Over(kOpaque, out[kAlpha], alpha);
  };
  const auto edge = [](const uint8_t* pixel, uint8_t* out) {
    for (int c = 0; c < kColours; ++c) out[c] = Over(pixel[c], out[c], pixel[kAlpha]);
  };
  return ScaleBottomUp<kPixelBytes, kPixelBytes>(src, dst, interior, edge);
}

int ScaleBlend32(const PlaneDesc* src, const PlaneDesc* dst) { return ScaleBlendBilinear32(src, dst); }

int ScaleMaskToAlphaBilinear(const PlaneDesc* src, const PlaneDesc* dst) {
  // The old alpha is a factor here, so a second run with the same mask lowers alpha again. The
  // nearest kernel gives the same result however often it runs.
  return ScaleBottomUp<kSampleBytes, kPixelBytes>(
      src, dst, [](const Neighbours& around, uint8_t* out) { MultiplyAlpha(around.Bilinear(), out); },
      [](const uint8_t* mask, uint8_t* out) { MultiplyAlpha(*mask, out); });
}

int ScaleMaskToAlphaNearest(const PlaneDesc* src, const PlaneDesc* dst) {
  return ScaleBottomUpNearest<kSampleBytes, kPixelBytes>(
      src, dst, [](const uint8_t* mask, uint8_t* out) { ApplyMask(*mask, *mask, out); });
}

int ScaleMaskToAlpha(const PlaneDesc* src, const PlaneDesc* dst) {
  return ScaleMaskToAlphaBilinear(src, dst);
}

}  // namespace telva
