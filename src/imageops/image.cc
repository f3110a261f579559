/*
 * Gives checked views of a handle's 32-bit pixels, and cuts smaller views out of them. Allocate
 * and NewImage::Make go through Of, so a failed allocation shows as an empty optional. An Image32
 * owns nothing, and holds only while the handle keeps the same pixels.
 */
#include "imageops/image.h"

#include <algorithm>

namespace telva {

int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

IppiSize Grown(IppiSize size, int marginX, int marginY) {
  return {ClampToInt(size.width + int64_t{2} * marginX), ClampToInt(size.height + int64_t{2} * marginY)};
}

std::optional<Image32> Image32::Of(DibHandle handle) {
  if (!handle || !DibGetBits(handle) || DibGetBitCount(handle) != kPixelBits) return std::nullopt;
  return Image32{DibGetBits(handle), DibGetStride(handle), {DibGetWidth(handle), DibGetHeight(handle)}};
}

std::optional<Image32> Image32::Allocate(DibHandle handle, IppiSize size) {
  DibAllocate(handle, size.width, size.height, kPixelBits);
  return Of(handle);
}

Image32 Image32::Region(IppiRect rect) const {
  // An empty region keeps `bits`, so no pointer is computed outside the image.
  return {rect.width > 0 && rect.height > 0 ? At(rect.x, rect.y) : bits, stride, SizeOf(rect)};
}

Image32 Image32::Inset(int margin) const {
  // A 10 x 8 image with margin 2 gives 6 x 4 at (2, 2).
  const IppiSize inner = Grown(size, -margin);
  return Region({margin, margin, inner.width, inner.height});
}

IppStatus Copy(const Image32& from, const Image32& to) {
  return ippiCopy_8u_C4R(from.bits, from.stride, to.bits, to.stride, from.size);
}

std::optional<NewImage> NewImage::Make(IppiSize size) {
  OwnedDib handle(DibCreate());
  const auto image = Allocate(handle.get(), size);
  if (!image) return std::nullopt;
  return NewImage{*image, std::move(handle)};
}

}  // namespace telva
