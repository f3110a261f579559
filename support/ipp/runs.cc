#include "ipp/kernels.h"
#include "platform/pixel_runs.h"

namespace telva {

using ipp::Active;

void ExpandGray(const uint8_t* gray, uint8_t* dst, size_t count) {
  Active().runs.expandGray(gray, dst, count);
}

void SetAlpha(uint8_t* pixels, size_t count, uint8_t alpha) { Active().runs.setAlpha(pixels, count, alpha); }

}  // namespace telva
