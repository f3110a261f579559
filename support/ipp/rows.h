// Images as the primitives see them, and the checks and loops that all of them share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "platform/ipp_types.h"

namespace telva::ipp {

constexpr size_t kC1 = 1;
constexpr size_t kC4 = 4;

// A negative step walks the rows backwards through memory.
template <class Byte>
struct BasicRows {
  Byte* operator[](ptrdiff_t y) const { return first + y * step; }

  // The same rows, counted from pixel (x, y).
  BasicRows From(ptrdiff_t x, ptrdiff_t y, size_t pixelBytes) const {
    return {(*this)[y] + x * static_cast<ptrdiff_t>(pixelBytes), step};
  }
  BasicRows Reversed(int height) const { return {(*this)[height - 1], -step}; }
  operator BasicRows<const Byte>() const { return {first, step}; }

  Byte* first;
  ptrdiff_t step;
};

using Rows = BasicRows<uint8_t>;
using ConstRows = BasicRows<const uint8_t>;

struct ImageArgument {
  ConstRows rows;
  IppiSize size;
  size_t pixelBytes = kC4;
};

// The first thing wrong with a primitive's images: a pointer, else a size, else a step.
IppStatus Check(std::initializer_list<ImageArgument> images);

// Calls `row(src, dst, count)` for each row, or once for all of them where they follow without a gap.
template <class RowFunction>
IppStatus MapRows(ImageArgument src, Rows dst, size_t dstPixelBytes, RowFunction row) {
  if (const IppStatus error = Check({src, {dst, src.size, dstPixelBytes}})) return error;

  const size_t width = src.size.width;
  if (src.rows.step == static_cast<ptrdiff_t>(width * src.pixelBytes) &&
      dst.step == static_cast<ptrdiff_t>(width * dstPixelBytes)) {
    row(src.rows[0], dst[0], width * src.size.height);
  } else {
    for (int y = 0; y < src.size.height; ++y) row(src.rows[y], dst[y], width);
  }
  return ippStsNoErr;
}

// Copying an image onto itself does nothing.
IppStatus CopyRows(ImageArgument src, Rows dst);

}  // namespace telva::ipp
