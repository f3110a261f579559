/*
 * Most of these kernels walk the source with one Stepper for each axis and finish the last row
 * apart from the others, by plain copying. The chroma pair shares ScaleChroma and differs only in
 * the value made from four neighbours. The table kernel instead works out its source columns and
 * rows beforehand and then just looks them up.
 */
#include <vector>

#include "yuv/plane_kernels.h"
#include "yuv/stepping.h"

namespace telva {
namespace {

// Visits every second luma position. Above the last row, its chroma sample becomes `value(neighbours)`.
template <class Value>
int ScaleChroma(const PlaneDesc* src, const PlaneDesc* dst, Value value) {
  if (!CanStep(src, dst)) return 0;
  const Stepper across = Stepper::Across(*src, *dst);
  const Stepper down = Stepper::Down(*src, *dst);
  // Positions are counted in luma pixels and halved only on access. With y = 10 and x = 6, luma
  // row 4 of the region is written to chroma row 7, from column 3 on.
  const auto output = [&](ptrdiff_t row) { return MemoryRow(*dst, (dst->y + row) / 2) + dst->x / 2; };

  // Declared outside the loop because its final value is the row still to be written: 4 for h = 5
  // or 6, and 0 for h = 2.
  int row = 0;
  for (; row < dst->h - 2; row += 2) {
    const Position y = down[row];
    const uint8_t* upper = MemoryRow(*src, y.at / 2);
    const uint8_t* lower = MemoryRow(*src, y.next / 2);
    uint8_t* out = output(row);
    for (int column = 0; column < dst->w; column += 2) {
      const Position x = across[column];
      // Both positions may halve to one sample, as 6 and 7 do to 3. Left and right are then the
      // same.
      const ptrdiff_t left = x.at / 2;
      const ptrdiff_t right = x.next / 2;
      *out++ =
          value(Neighbours{upper + left, upper + right, lower + left, lower + right, x.fraction, y.fraction});
    }
  }

  const uint8_t* last = MemoryRow(*src, down.Last() / 2);
  uint8_t* out = output(row);
  // Stops early enough for the final sample to be added after it. With w = 5 that makes 2 + 1
  // samples, as many as in the rows above.
  for (int column = 0; column < dst->w - 2; column += 2) *out++ = last[across[column].at / 2];
  *out = last[across.Last() / 2];
  return 1;
}

// The source sample nearest to each output, halves upwards. The last output takes the last sample.
std::vector<int32_t> NearestTable(int first, int length, int outputs) {
  // The fill already sets the last entry, so the loop leaves that one out. A single output thus
  // takes the last sample.
  std::vector<int32_t> table(outputs, first + (length - 1));
  for (int64_t i = 0; i < outputs - 1; ++i) {
    // Adding half of `outputs` does the rounding: for 4 samples onto 8 outputs, i = 3 gives (4 +
    // 12) / 8 = 2. Great enlargement can round past the end: 1 sample onto 4 outputs gives (2 + 2)
    // / 4 = 1 at i = 2, which the minimum brings back to 0. The 64-bit `i` keeps the product from
    // overflowing.
    table[i] = first + std::min(static_cast<int>((outputs / 2 + i * length) / outputs), length - 1);
  }
  return table;
}

uint8_t* RegionRow(const PlaneDesc& plane, ptrdiff_t row) {
  return MemoryRow(plane, plane.y + row) + plane.x;
}

}  // namespace

int ScaleChromaBilinear420(const PlaneDesc* src, const PlaneDesc* dst) {
  return ScaleChroma(src, dst, [](const Neighbours& around) { return around.Bilinear(); });
}

int ScaleChromaNearest420(const PlaneDesc* src, const PlaneDesc* dst) {
  return ScaleChroma(src, dst, [](const Neighbours& around) { return *around.upperLeft; });
}

int ScaleBoxAverage8(const PlaneDesc* src, const PlaneDesc* dst) {
  if (!CanStep(src, dst)) return 0;
  const Stepper across = Stepper::Across(*src, *dst);
  const Stepper down = Stepper::Down(*src, *dst);

  for (int row = 0; row < dst->h - 1; ++row) {
    const uint8_t* upper = MemoryRow(*src, down[row].at);
    // The lower row is the one the next output row starts from, not the adjacent source row. If
    // those are rows 0 and 4, rows 1 to 3 do not count towards the mean.
    const uint8_t* lower = MemoryRow(*src, down[row + 1].at);
    uint8_t* out = RegionRow(*dst, row);
    for (int column = 0; column < dst->w; ++column) {
      const ptrdiff_t left = across[column].at;
      const ptrdiff_t right = across[column + 1].at;
      out[column] = static_cast<uint8_t>((upper[left] + upper[right] + lower[left] + lower[right]) / 4);
    }
  }

  const uint8_t* last = MemoryRow(*src, down.Last());
  uint8_t* out = RegionRow(*dst, dst->h - 1);
  for (int column = 0; column < dst->w - 1; ++column) *out++ = last[across[column].at];
  *out = last[across.Last()];
  return 1;
}

int ScaleNearestTable8(const PlaneDesc* src, const PlaneDesc* dst) {
  if (!HasRegion(src, 1) || !HasRegion(dst, 1)) return 0;
  // The tables hold positions in the plane, with the region's corner added, so source rows need no
  // further offset. Both are built before the first write, so a failed allocation leaves the
  // destination unchanged.
  const std::vector<int32_t> columns = NearestTable(src->x, src->w, dst->w);
  const std::vector<int32_t> rows = NearestTable(src->y, src->h, dst->h);

  for (int row = 0; row < dst->h; ++row) {
    const uint8_t* source = MemoryRow(*src, rows[row]);
    uint8_t* out = RegionRow(*dst, row);
    for (const int32_t column : columns) *out++ = source[column];
  }
  return 1;
}

}  // namespace telva
