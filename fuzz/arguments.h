// The arguments of one call, drawn from a fuzzer's input.
#pragma once

#include <TelvaRaster.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/dibcore.h"
#include "platform/limits.h"

inline void Require(bool condition) {
  if (!condition) std::abort();
}

// Owns what it hands out. Most values are ordinary, so that a hostile one gets past the checks of the others.
class Arguments {
 public:
  enum Access { kRead, kWritten };

  Arguments(const uint8_t* data, size_t size) : input_(data, size) {}

  int Between(int least, int most) { return input_.ConsumeIntegralInRange(least, most); }

  int IntOr(int ordinary) {
    if (!Rarely()) return ordinary;
    if (input_.ConsumeBool()) return input_.ConsumeIntegral<int>();
    const int64_t edge = input_.PickValueInArray({0, ordinary, INT_MIN, INT_MAX, INT_MIN / 2, INT_MAX / 2,
                                                  INT_MAX / 4, INT_MAX / 8, 1 << 15, 1 << 16});
    return static_cast<int>(std::clamp<int64_t>(edge + Between(-3, 3), INT_MIN, INT_MAX));
  }
  int Int() { return IntOr(Between(0, kLongestSide) - Between(0, 1) * kLongestSide / 2); }
  int Choice(int count) { return IntOr(Between(0, count - 1)); }

  // For a count that costs time: never large, or never large unless it grows an image beyond all memory.
  int Passes() { return std::min(Choice(kMostPasses), kMostPasses); }
  int Margin(int most) {
    constexpr int kTooWide = 2048;
    const int margin = Choice(most);
    return margin < kTooWide ? std::min(margin, most) : margin;
  }

  double RealOr(double ordinary) {
    if (!Rarely()) return ordinary;
    if (input_.ConsumeBool()) return std::ldexp(Between(-255, 255), Between(-64, 64));
    const double sign = input_.ConsumeBool() ? -1 : 1;
    return sign * input_.PickValueInArray<double>(
                      {0, NAN, INFINITY, DBL_MAX, DBL_MIN, DBL_TRUE_MIN, FLT_MAX, INT_MAX, 1e150, 1e-150});
  }
  double Factor() { return RealOr(Between(1, 64) / 16.0); }
  double Position() { return RealOr(Between(-128, 4 * kLongestSide) / 4.0); }
  double Angle() { return RealOr(input_.ConsumeBool() ? 90 * Between(-5, 5) : Between(-720, 720) / 2.0); }

  // A handle of any kind: null, empty, of any depth, or one that was handed out before.
  DibHandle Handle(Access access) {
    if (Rarely()) return Null<Dib>();
    if (!images_.empty() && Rarely()) {
      Image& earlier = images_[Between(0, static_cast<int>(images_.size()) - 1)];
      if (access == kWritten) earlier.access = kWritten;
      return earlier.handle.get();
    }

    telva::OwnedDib handle(DibCreate());
    if (images_.empty() || input_.ConsumeBool()) {
      width_ = Between(1, kLongestSide);
      height_ = Between(1, kLongestSide / 2);
    }
    DibAllocate(handle.get(), width_, height_, Rarely() ? input_.PickValueInArray({0, 1, 4, 8, 24}) : 32);
    Scribble(DibGetBits(handle.get()), ByteCount(handle.get()));
    std::vector<uint8_t> before = BytesOf(handle.get());
    return images_.emplace_back(Image{std::move(handle), access, std::move(before)}).handle.get();
  }

  // The same, for a call that has to refuse all but 32-bit images.
  DibHandle Source() { return Needing32Bits(Handle(kRead)); }
  DibHandle Destination() { return Needing32Bits(Handle(kWritten)); }

  // Null, or exactly the bytes from the first row's start to the last one's end: none if the numbers describe
  // no buffer. Null stands in for one that is too large to make.
  uint8_t* Rows(Access access, int64_t rowBytes, int64_t rows, int64_t pitch) {
    constexpr int64_t kMostBytes = 1 << 20;
    if (rowBytes < 1 || rows < 1 || pitch < 0) return Rarely() ? Null<uint8_t>() : Bytes(access, 0);
    if (Rarely() || rowBytes > kMostBytes || pitch * (rows - 1) + rowBytes > kMostBytes)
      return Null<uint8_t>();
    return Bytes(access, pitch * (rows - 1) + rowBytes);
  }

  // The same, for a call that has to refuse 2 GiB or more without touching it.
  uint8_t* LimitedRows(Access access, int64_t rowBytes, int64_t rows, int64_t pitch) {
    const int64_t used = std::min(rowBytes, pitch);
    return telva::FitsOneBlock(used, rows) || used < 1 ? Rows(access, rowBytes, rows, pitch)
                                                       : Bytes(access, 0);
  }

  // Null, or a copy of `values` on the heap.
  template <class T>
  const T* Array(std::initializer_list<T> values) {
    if (Rarely()) return Null<T>();
    const size_t size = values.size() * sizeof(T);
    uint8_t* bytes = Bytes(kRead, size);
    std::memcpy(bytes, values.begin(), size);
    buffers_.back().before.assign(bytes, bytes + size);
    return reinterpret_cast<const T*>(bytes);
  }

  // Whether a null pointer or an unfit image was handed out.
  bool AreBad() const { return bad_; }

  // For a call that does not have to fail with the arguments drawn so far.
  void Excuse() { bad_ = false; }

  bool SourcesAreWhole() const {
    const auto imageIsWhole = [](const Image& image) {
      return image.access == kWritten || BytesOf(image.handle.get()) == image.before;
    };
    const auto bufferIsWhole = [](const Buffer& buffer) {
      return std::equal(buffer.before.begin(), buffer.before.end(), buffer.bytes.get());
    };
    return std::all_of(images_.begin(), images_.end(), imageIsWhole) &&
           std::all_of(buffers_.begin(), buffers_.end(), bufferIsWhole);
  }

  // Wider than two of the widest vectors of bytes.
  static constexpr int kLongestSide = 136;

 private:
  static constexpr int kMostPasses = 6;

  struct Image {
    telva::OwnedDib handle;
    Access access;
    std::vector<uint8_t> before;
  };
  struct Buffer {
    std::unique_ptr<uint8_t[]> bytes;
    std::vector<uint8_t> before;  // Empty if the call may write.
  };

  static size_t ByteCount(DibHandle h) { return static_cast<size_t>(DibGetStride(h)) * DibGetHeight(h); }
  static std::vector<uint8_t> BytesOf(DibHandle h) { return {DibGetBits(h), DibGetBits(h) + ByteCount(h)}; }

  // False once the input is used up.
  bool Rarely() { return Between(0, 15) == 15; }

  template <class T>
  T* Null() {
    bad_ = true;
    return nullptr;
  }

  DibHandle Needing32Bits(DibHandle handle) {
    if (DibGetBitCount(handle) != 32) bad_ = true;
    return handle;
  }

  // AddressSanitizer lets one byte of an empty allocation be used, so that byte is stepped over.
  uint8_t* Bytes(Access access, size_t count) {
    Buffer& buffer =
        buffers_.emplace_back(Buffer{std::make_unique<uint8_t[]>(std::max<size_t>(count, 1)), {}});
    uint8_t* bytes = buffer.bytes.get();
    Scribble(bytes, count);
    if (access == kRead) buffer.before.assign(bytes, bytes + count);
    return count > 0 ? bytes : bytes + 1;
  }

  // Anything from one flat value to noise. Uninstrumented, since it would take most of the time.
  __attribute__((no_sanitize("coverage", "address", "undefined"))) void Scribble(uint8_t* bytes,
                                                                                 size_t count) {
    const int base = Between(0, 255);
    const uint32_t varying = Between(0, 255);
    uint32_t state = base;
    for (size_t i = 0; i < count; ++i) {
      state = state * 1664525 + 1013904223;
      bytes[i] = static_cast<uint8_t>(base ^ (state >> 24 & varying));
    }
  }

  FuzzedDataProvider input_;
  std::vector<Image> images_;
  std::vector<Buffer> buffers_;
  int width_ = 0;
  int height_ = 0;
  bool bad_ = false;
};
