// An image handle that releases itself.
#pragma once

#include <TelvaRaster.h>

#include <memory>
#include <stdexcept>

// 0xAARRGGBB
using Colour = uint32_t;

inline void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("a call to the library failed");
}

class Image {
 public:
  // Takes over a handle that the library returned.
  explicit Image(DibHandle handle) : handle_(handle, DibDestroy) { Check(handle != nullptr); }

  Image(int width, int height, Colour fill = 0) : Image(DibCreate()) {
    Check(DibAllocate(*this, width, height, 32) && DibFill(*this, fill));
  }

  Image Copy() const { return Image(ippCropRect(*this, 0, 0, Width(), Height())); }

  operator DibHandle() const { return handle_.get(); }
  int Width() const { return DibGetWidth(*this); }
  int Height() const { return DibGetHeight(*this); }

  // Here y counts from the top, while the rows in memory start at the bottom.
  Colour& At(int x, int y) const {
    const ptrdiff_t row = Height() - 1 - y;
    return reinterpret_cast<Colour*>(DibGetBits(*this) + row * DibGetStride(*this))[x];
  }

 private:
  std::unique_ptr<Dib, void (*)(DibHandle)> handle_;
};
