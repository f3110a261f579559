#include "imageops/scratch.h"

namespace telva {

std::optional<Canvas> Canvas::Make(IppiSize size) {
  int step = 0;
  uint8_t* bits = ippiMalloc_8u_C4(size.width, size.height, &step);
  if (!bits) return std::nullopt;
  return Canvas{{bits, step, size}, Owned<uint8_t, ippFree>(bits)};
}

std::optional<StableSource> StableSource::Of(const Image32& from, const Image32& to) {
  if (from.bits != to.bits) return StableSource{from, nullptr};

  OwnedDib copy(DibCreate());
  DibSetContent(copy.get(), from.size.width, from.size.height, from.bits);
  const auto image = Image32::Of(copy.get());
  if (!image) return std::nullopt;
  return StableSource{*image, std::move(copy)};
}

IppStatus Replacement::Commit() const {
  // The work already went straight to `dst_`.
  if (!inPlace_) return ippStsNoErr;
  const auto result = Image32::Of(standIn_.get());
  return result && DibSetContent(dst_, result->size.width, result->size.height, result->bits) ? ippStsNoErr
                                                                                              : ippStsErr;
}

}  // namespace telva
