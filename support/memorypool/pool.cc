#include "common/block.h"
#include "platform/memory_pool.h"

void* TelvaMalloc(size_t bytes) { return telva::AllocateBlock(bytes, telva::Contents::kAny); }

void TelvaFree(void* block) { telva::FreeBlock(block); }
