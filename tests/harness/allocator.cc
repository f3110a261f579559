#include "harness/allocator.h"

#include <atomic>
#include <cstring>

#include "common/block.h"
#include "platform/limits.h"

namespace {

kit::Guard guardedSide = kit::Guard::kBehind;
std::atomic<long> liveBlocks = 0;

}  // namespace

void harness::GuardBlocks(kit::Guard side) { guardedSide = side; }

long harness::LiveBlocks() { return liveBlocks; }

extern "C" void* __wrap_AllocateBlock(size_t bytes, telva::Contents contents) {
  if (bytes == 0 || bytes > telva::kMaxBlockBytes) return nullptr;
  uint8_t* block = kit::AllocateGuarded(bytes, guardedSide);
  if (contents == telva::Contents::kAny) std::memset(block, 0xCD, bytes);
  ++liveBlocks;
  return block;
}

extern "C" void __wrap_FreeBlock(void* block) {
  if (!block) return;
  kit::FreeGuarded(block);
  --liveBlocks;
}
