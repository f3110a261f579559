#pragma once

#include <cstddef>
#include <cstdint>

namespace telva {

// Hints that a fresh allocation will be used from end to end. For a photo-sized block, faulting it in page
// by page takes longer than most operations on it.
void PreferLargePages(uint8_t* start, size_t bytes);

}  // namespace telva
