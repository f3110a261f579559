/*
 * Loads, uses and unloads the libraries many times, and checks that they leave the process and
 * that the heap does not grow. A first set of rounds warms up the system's caches, and a second is
 * measured against the heap's size between the two.
 */
#include <TelvaRaster.h>
#include <gtest/gtest.h>

#include "loading/module.h"

#ifndef _WIN32
#include <malloc.h>
#endif

using namespace kit;

namespace {

#if defined(_WIN32)
int64_t HeapBytesInUse() {
  HANDLE heaps[64];
  const DWORD count = GetProcessHeaps(std::size(heaps), heaps);
  int64_t bytes = 0;
  for (DWORD i = 0; i < count; ++i) {
    HeapLock(heaps[i]);
    // A zeroed entry starts the walk at the heap's first block. Only busy blocks count, as free
    // ones stay with the heap.
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[i], &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
    HeapUnlock(heaps[i]);
  }
  return bytes;
}
#elif defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
int64_t HeapBytesInUse() { return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes()); }
#else
// Blocks from the arena and those mapped directly are counted apart, so both are added.
int64_t HeapBytesInUse() { return static_cast<int64_t>(mallinfo2().uordblks + mallinfo2().hblkhd); }
#endif

void LoadUseAndUnload() {
  {
    // The inner scope releases the library before the check below, which also covers the libraries
    // that came in with it.
    const Module raster("TelvaRaster");
    ASSERT_TRUE(raster.Handle());
    ASSERT_TRUE(IMPORT(raster, ResizeImageToFile)(L"in.jpg", L"out.png", 40, 40));
  }
  for (const char* name : {"TelvaRaster", "DibCore", "DibScale", "ProbeLib", "Tracer", "TelvaMemoryPool"}) {
    ASSERT_FALSE(Module::IsLoaded(name)) << name;
  }
}

TEST(Unloading, LeavesNothingBehind) {
  constexpr int kRounds = 50;
  const ScratchFolder folder;
  folder.Write(L"in.jpg", ReadSample("baseline.jpg"));

  // The system's loader and allocator fill caches of their own at first.
  for (int i = 0; i < kRounds; ++i) ASSERT_NO_FATAL_FAILURE(LoadUseAndUnload());

  const int64_t before = HeapBytesInUse();
  ASSERT_GT(before, 0);
  for (int i = 0; i < kRounds; ++i) ASSERT_NO_FATAL_FAILURE(LoadUseAndUnload());
  // A leak of a single byte per round adds up to 50, which is no longer less than kRounds.
  EXPECT_LT(HeapBytesInUse() - before, kRounds) << "That is a byte or more in each round.";
}

}  // namespace
