#include <sys/mman.h>

#include "common/pages.h"

namespace telva {

void PreferLargePages(uint8_t* start, size_t bytes) {
  // From this size on malloc maps a block apart, so the hint ends with it and leaves the host's heap alone.
  constexpr size_t kMappedApart = size_t{32} << 20;
  constexpr size_t kPage = 4096;
  if (bytes < kMappedApart) return;

  const size_t lead = kPage - reinterpret_cast<uintptr_t>(start) % kPage;
  madvise(start + lead, (bytes - lead) / kPage * kPage, MADV_HUGEPAGE);
}

}  // namespace telva
