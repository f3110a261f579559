// The loop around a kernel. The kernel handles whole vectors only; the driver takes the ragged end of a row
// through small buffers and the same code, so nothing beyond the row is ever read or written.
#pragma once

#include <type_traits>

#include "ipp/kernels/simd.h"

HWY_BEFORE_NAMESPACE();
namespace telva::ipp::HWY_NAMESPACE {

// A row of items, each of kSize elements. The kernel may also read kMargin elements on either side of its
// items, and may write them unless T is const.
template <class T, size_t kSize, size_t kMargin>
struct Stream {
  T* At(size_t item) const { return first + item * kSize; }

  T* first;
};

template <size_t kSize, size_t kMargin = 0, class T>
HWY_INLINE Stream<const T, kSize, kMargin> In(const T* first) {
  return {first};
}

// The kernel can read what it is about to replace.
template <size_t kSize, class T>
HWY_INLINE Stream<T, kSize, 0> Out(T* first) {
  return {first};
}

// Stands in for the last `count` items of a stream, padded with zeros to kStep of them.
template <size_t kStep, class T, size_t kSize, size_t kMargin>
class RaggedEnd {
 public:
  RaggedEnd(T* items, size_t count) : items_(items), bytes_(count * kSize * sizeof(T)) {
    std::memcpy(buffer_, items - kMargin, bytes_ + 2 * kMargin * sizeof(T));
  }
  ~RaggedEnd() {
    if constexpr (!std::is_const_v<T>) std::memcpy(items_, Items(), bytes_);
  }
  RaggedEnd(const RaggedEnd&) = delete;
  RaggedEnd& operator=(const RaggedEnd&) = delete;

  T* Items() { return buffer_ + kMargin; }

 private:
  T* items_;
  size_t bytes_;
  std::remove_const_t<T> buffer_[kStep * kSize + 2 * kMargin] = {};
};

// Calls `kernel` with a pointer into each stream, once for every kStep of the `count` items.
template <size_t kStep, class Kernel, class... T, size_t... kSize, size_t... kMargin>
HWY_INLINE void Drive(size_t count, Kernel kernel, Stream<T, kSize, kMargin>... streams) {
  size_t done = 0;
  for (; done + kStep <= count; done += kStep) kernel(streams.At(done)...);
  if (done < count) kernel(RaggedEnd<kStep, T, kSize, kMargin>(streams.At(done), count - done).Items()...);
}

// As Drive, for a kernel that may run twice on the same items. Its last step moves back to end with the row,
// which is much cheaper than the buffers.
template <size_t kStep, class Kernel, class... Streams>
HWY_INLINE void DriveOverlapping(size_t count, Kernel kernel, Streams... streams) {
  if (count < kStep) return Drive<kStep>(count, kernel, streams...);
  for (size_t done = 0; done < count; done += kStep) kernel(streams.At(std::min(done, count - kStep))...);
}

// Replaces each pixel of `dst` by `rule(pixel of src, pixel of dst)`.
template <class Rule>
HWY_INLINE void MapPixels(const uint8_t* src, uint8_t* dst, size_t count, Rule rule) {
  const auto kernel = [&](const uint8_t* from, uint8_t* to)
                          VECTOR_LAMBDA { StoreBytes(rule(LoadPixels(from), LoadPixels(to)), to); };
  Drive<kPixels>(count, kernel, In<kC4>(src), Out<kC4>(dst));
}

}  // namespace telva::ipp::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();
