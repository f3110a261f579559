// The fuzz targets' allocator. Blocks have their exact size, so that AddressSanitizer sees an overrun of one
// byte, and large ones are refused, so that an input that claims a huge image stays cheap.
#include <cstdlib>

#include "common/block.h"

extern "C" void* __wrap_AllocateBlock(size_t bytes, telva::Contents contents) {
  constexpr size_t kMaxBytes = 16 << 20;
  if (bytes == 0 || bytes > kMaxBytes) return nullptr;
  return contents == telva::Contents::kZero ? std::calloc(bytes, 1) : std::malloc(bytes);
}

extern "C" void __wrap_FreeBlock(void* block) { std::free(block); }
