#include "common/block.h"

#include <cstdint>
#include <cstdlib>

#include "common/pages.h"
#include "platform/limits.h"

namespace telva {

// Aligned by hand, because only calloc can hand over fresh zero pages without writing them. The byte in
// front of the block says how far back the allocation starts.
void* AllocateBlock(size_t bytes, Contents contents) {
  if (bytes == 0 || bytes > kMaxBlockBytes) return nullptr;

  const size_t total = bytes + kCacheLine;
  auto* start =
      static_cast<uint8_t*>(contents == Contents::kZero ? std::calloc(total, 1) : std::malloc(total));
  if (!start) return nullptr;
  PreferLargePages(start, total);

  const size_t lead = kCacheLine - reinterpret_cast<uintptr_t>(start) % kCacheLine;
  start[lead - 1] = static_cast<uint8_t>(lead);
  return start + lead;
}

void FreeBlock(void* block) {
  auto* bytes = static_cast<uint8_t*>(block);
  if (bytes) std::free(bytes - bytes[-1]);
}

}  // namespace telva
