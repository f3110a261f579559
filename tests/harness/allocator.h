// The harness's allocator. Every block of the libraries touches a guard page, and any allocation can be
// made to fail.
#pragma once

#include "kit/guard_pages.h"

namespace harness {

void GuardBlocks(kit::Guard side);

// Blocks not yet freed.
long LiveBlocks();

// The same for operator new, the tests' own use of it included.
long LiveObjects();

// While it lives, the allocation with this number fails. Blocks and operator new count together, from 0.
class FailingAllocation {
 public:
  explicit FailingAllocation(long number);
  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  bool Happened() const;
};

}  // namespace harness
