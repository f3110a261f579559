// The harness's allocator. Every block of the libraries touches a guard page, and any allocation can be
// made to fail.
#pragma once

#include "kit/guard_pages.h"

namespace harness {

void GuardBlocks(kit::Guard side);

// Blocks not yet freed.
long LiveBlocks();

}  // namespace harness
