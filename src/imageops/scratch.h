// The images that live for one call.
#pragma once

#include "imageops/image.h"

namespace telva {

// An uninitialised image of the pixel primitives, whose rows are padded.
struct Canvas : Image32 {
  static std::optional<Canvas> Make(IppiSize size);

  Owned<uint8_t, ippFree> memory;
};

// The source of an operation that writes pixels it has yet to read: a copy, if it is also the destination.
struct StableSource : Image32 {
  // Nothing if the copy cannot be made.
  static std::optional<StableSource> Of(const Image32& from, const Image32& to);

  OwnedDib copy;
};

// The destination of an operation that reallocates it. If that is also the source, the work goes to a
// stand-in, and the picture is replaced only when the result is complete.
class Replacement {
 public:
  Replacement(DibHandle dst, DibHandle src)
      : dst_(dst), inPlace_(dst == src), standIn_(inPlace_ ? DibCreate() : nullptr) {}

  DibHandle Handle() const { return inPlace_ ? standIn_.get() : dst_; }
  std::optional<Image32> Allocate(IppiSize size) const { return Image32::Allocate(Handle(), size); }

  // ippStsErr if memory has run out.
  IppStatus Commit() const;

 private:
  DibHandle dst_;
  bool inPlace_;
  OwnedDib standIn_;
};

}  // namespace telva
