// Vector loops over a run of consecutive 32-bit pixels. They cannot fail, and so have no status.
// Unless a function's pixel sizes differ, its source and destination may be the same run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace telva {

// Each gray byte g becomes the pixel (g, g, g, 255).
void ExpandGray(const uint8_t* gray, uint8_t* dst, size_t count);

void SetAlpha(uint8_t* pixels, size_t count, uint8_t alpha);

}  // namespace telva
