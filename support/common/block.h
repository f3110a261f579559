// The one source of pixel and scratch memory.
#pragma once

#include <cstddef>

#include "platform/owned.h"

namespace telva {

constexpr size_t kCacheLine = 64;

template <class Integer>
constexpr Integer RoundUp(Integer value, size_t multiple) {
  const auto unit = static_cast<Integer>(multiple);
  return (value + unit - 1) / unit * unit;
}

enum class Contents { kAny, kZero };

// A block that starts on a cache line, or null: for 0 bytes, for 2 GiB or more, or when memory has run out.
// C linkage gives the linker the same names on every system, and tests put their own functions behind them.
extern "C" void* AllocateBlock(size_t bytes, Contents contents);
extern "C" void FreeBlock(void* block);

template <class T>
using Block = Owned<T[], FreeBlock>;

template <class T>
Block<T> MakeBlock(size_t count, Contents contents = Contents::kAny) {
  return Block<T>(static_cast<T*>(AllocateBlock(count * sizeof(T), contents)));
}

}  // namespace telva
