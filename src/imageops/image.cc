#include "imageops/image.h"

#include <algorithm>

namespace telva {

int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

std::optional<Image32> Image32::Of(DibHandle handle) {
  if (!handle || !DibGetBits(handle) || DibGetBitCount(handle) != kPixelBits) return std::nullopt;
  return Image32{DibGetBits(handle), DibGetStride(handle), {DibGetWidth(handle), DibGetHeight(handle)}};
}

std::optional<Image32> Image32::Allocate(DibHandle handle, IppiSize size) {
  DibAllocate(handle, size.width, size.height, kPixelBits);
  return Of(handle);
}

std::optional<NewImage> NewImage::Make(IppiSize size) {
  OwnedDib handle(DibCreate());
  const auto image = Allocate(handle.get(), size);
  if (!image) return std::nullopt;
  return NewImage{*image, std::move(handle)};
}

}  // namespace telva
