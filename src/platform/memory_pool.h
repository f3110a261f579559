// TelvaMemoryPool, the allocator of work buffers.
#pragma once

#include <cstddef>

// At least `bytes` bytes, or null.
extern "C" void* TelvaMalloc(size_t bytes);

// Accepts null.
extern "C" void TelvaFree(void* block);
