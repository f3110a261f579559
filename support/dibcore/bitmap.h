#pragma once

#include <cstdint>

#include "common/block.h"
#include "telva/types.h"

namespace telva {

// The image behind a handle. An empty one has no bits, and zero for every size.
class Bitmap {
 public:
  // Empty if the size or depth is refused or memory has run out.
  static Bitmap Make(int64_t width, int64_t height, int bitCount, Contents contents);

  // 32 bits for a decoder to fill, within the limit for files.
  static Bitmap ForDecoding(int64_t width, int64_t height);

  explicit operator bool() const { return bits_ != nullptr; }

  const BITMAPINFO* Info() const { return bits_ ? reinterpret_cast<const BITMAPINFO*>(&info_) : nullptr; }
  uint8_t* Bits() const { return bits_.get(); }
  int Stride() const { return stride_; }
  int BitCount() const { return info_.header.biBitCount; }
  int Width() const { return info_.header.biWidth; }
  int Height() const { return info_.header.biHeight; }
  size_t ByteCount() const { return info_.header.biSizeImage; }

  // Files count their rows from the top.
  uint8_t* RowFromTop(ptrdiff_t y) const { return Bits() + (Height() - 1 - y) * stride_; }

  void Fill(uint32_t value);

 private:
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD palette[256];
  } info_{};
  int stride_ = 0;
  Block<uint8_t> bits_;
};

}  // namespace telva
