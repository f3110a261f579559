// How the operations see and own 32-bit images.
#pragma once

#include <optional>

#include "platform/dibcore.h"
#include "platform/ipp.h"

namespace telva {

constexpr int kPixelBits = 32;
constexpr int kPixelBytes = 4;
constexpr uint32_t kOpaqueBlack = 0xFF000000;

// Stops at the ends of the int range, where every allocation and primitive refuses the value.
int ClampToInt(int64_t value);

// With a margin added on every side, or taken off if it is negative.
IppiSize Grown(IppiSize size, int marginX, int marginY);
inline IppiSize Grown(IppiSize size, int margin) { return Grown(size, margin, margin); }

// Pixels that belong to someone else. Rows count as they lie in memory: row 0 is the picture's bottom row.
struct Image32 {
  // The argument check: nothing for a null handle, one without pixels, or another depth.
  static std::optional<Image32> Of(DibHandle handle);

  // Replaces the handle's image with a zeroed one.
  static std::optional<Image32> Allocate(DibHandle handle, IppiSize size);

  bool Holds(IppiSize other) const { return size.width >= other.width && size.height >= other.height; }
  size_t PixelCount() const { return static_cast<size_t>(size.width) * size.height; }
  uint8_t* At(int x, int y) const { return bits + ptrdiff_t{y} * stride + ptrdiff_t{x} * kPixelBytes; }

  // An empty region may lie anywhere; every primitive refuses its size.
  Image32 Region(IppiRect rect) const;
  Image32 Inset(int margin) const;

  uint8_t* bits;
  int stride;
  IppiSize size;
};

// All of `from`, to the first pixel of `to`.
IppStatus Copy(const Image32& from, const Image32& to);

// A new zeroed image, destroyed at the end of the call unless its handle is released to the host.
struct NewImage : Image32 {
  static std::optional<NewImage> Make(IppiSize size);

  OwnedDib handle;
};

}  // namespace telva
