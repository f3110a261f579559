// The sizes beyond which every library of the project refuses to work.
#pragma once

#include <climits>
#include <cstdint>

namespace telva {

// Keeps every byte offset into an image within an int.
constexpr int64_t kMaxBlockBytes = INT_MAX;

constexpr int64_t kMaxFilePixels = int64_t{1} << 28;

constexpr bool FitsOneBlock(int64_t rowBytes, int64_t rows) {
  return rowBytes > 0 && rows > 0 && rowBytes <= kMaxBlockBytes / rows;
}

constexpr bool IsAllowedFileSize(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxFilePixels / height;
}

}  // namespace telva
