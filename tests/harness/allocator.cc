/*
 * Replaces the libraries' block functions and the global operator new and delete with versions
 * that count what is live and can fail on demand. The `__wrap_` names are those the linker's
 * --wrap option redirects calls to. Blocks and objects have separate live counts but share one
 * countdown to failure. The guard side is read when a block is allocated, so a change affects
 * later blocks.
 */
#include "harness/allocator.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "common/block.h"
#include "platform/limits.h"

namespace {

kit::Guard guardedSide = kit::Guard::kBehind;
std::atomic<long> liveBlocks = 0;
std::atomic<long> liveObjects = 0;

// Negative when no failure is to come.
std::atomic<long> allocationsBeforeFailure = -1;

// With a start of 2, two allocations pass and the third fails. That leaves -1, so those after it
// succeed again and Happened() turns true.
bool FailsNow() { return allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0; }

void* NewOrNull(size_t bytes) {
  // malloc(0) may return null, which would look like a failure, so at least one byte is requested.
  void* object = FailsNow() ? nullptr : std::malloc(bytes > 0 ? bytes : 1);
  if (object) ++liveObjects;
  return object;
}

void* NewOrThrow(size_t bytes) {
  void* object = NewOrNull(bytes);
  if (!object) throw std::bad_alloc();
  return object;
}

void Delete(void* object) {
  if (object) --liveObjects;
  std::free(object);
}

}  // namespace

void harness::GuardBlocks(kit::Guard side) { guardedSide = side; }

long harness::LiveBlocks() { return liveBlocks; }
long harness::LiveObjects() { return liveObjects; }

harness::FailingAllocation::FailingAllocation(long number) { allocationsBeforeFailure = number; }
// Disarms a countdown that never reached its allocation, which would otherwise hit later code.
harness::FailingAllocation::~FailingAllocation() { allocationsBeforeFailure = -1; }
bool harness::FailingAllocation::Happened() const { return allocationsBeforeFailure < 0; }

extern "C" void* __wrap_AllocateBlock(size_t bytes, telva::Contents contents) {
  // Sizes refused here return before FailsNow and use up no number.
  if (bytes == 0 || bytes > telva::kMaxBlockBytes || FailsNow()) return nullptr;
  uint8_t* block = kit::AllocateGuarded(bytes, guardedSide);
  // Filling with 0xCD exposes code that takes fresh memory for zeros.
  if (contents == telva::Contents::kAny) std::memset(block, 0xCD, bytes);
  ++liveBlocks;
  return block;
}

extern "C" void __wrap_FreeBlock(void* block) {
  if (!block) return;
  kit::FreeGuarded(block);
  --liveBlocks;
}

// Every form is replaced, since a sanitizer's own do not pass through the plain one.
void* operator new(size_t bytes) { return NewOrThrow(bytes); }
void* operator new[](size_t bytes) { return NewOrThrow(bytes); }
void* operator new(size_t bytes, const std::nothrow_t&) noexcept { return NewOrNull(bytes); }
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept { return NewOrNull(bytes); }
void operator delete(void* object) noexcept { Delete(object); }
void operator delete[](void* object) noexcept { Delete(object); }
void operator delete(void* object, size_t) noexcept { Delete(object); }
void operator delete[](void* object, size_t) noexcept { Delete(object); }
void operator delete(void* object, const std::nothrow_t&) noexcept { Delete(object); }
void operator delete[](void* object, const std::nothrow_t&) noexcept { Delete(object); }
