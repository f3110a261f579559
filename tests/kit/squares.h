// Plain formulas over the square around each pixel.
#pragma once

#include <algorithm>
#include <numeric>

#include "kit/picture.h"

namespace kit {

// One channel of a square, row by row.
using Window = std::vector<int>;

inline int Mean(const Window& w) {
  return std::accumulate(w.begin(), w.end(), 0) / static_cast<int>(w.size());
}
inline int Least(const Window& w) { return *std::min_element(w.begin(), w.end()); }
inline int Greatest(const Window& w) { return *std::max_element(w.begin(), w.end()); }

// `rule` of the square of radius r around each pixel of `source`, which must go on beyond `size`.
inline Picture Filtered(Size size, int r, const std::function<Pixel(int x, int y)>& source,
                        int (*rule)(const Window&)) {
  return Picture::FromPixels(size, [&](int x, int y) {
    std::array<Window, 4> windows;
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        const Pixel pixel = source(x + dx, y + dy);
        for (int c = 0; c < 4; ++c) windows[c].push_back(pixel[c]);
      }
    }
    return Pixel{ToByte(rule(windows[0])), ToByte(rule(windows[1])), ToByte(rule(windows[2])),
                 ToByte(rule(windows[3]))};
  });
}

// With the picture's edges repeated.
inline Picture Filtered(const Picture& src, int r, int (*rule)(const Window&)) {
  return Filtered(
      src.Extent(), r, [&](int x, int y) { return src.Clamped(x, y); }, rule);
}

inline Picture WithAlphaOf(const Picture& alpha, const Picture& colour) {
  return Picture::FromBytes(colour.Extent(),
                            [&](int x, int y, int c) { return (c == 3 ? alpha : colour)(x, y)[c]; });
}

}  // namespace kit
