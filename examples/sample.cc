/*
 * Makes the source pictures, either by evaluating a colour function at each point or by cropping
 * and scaling a file. Landscape and Balloon map a point to a colour, and Paint turns such a
 * function into an image. Details that must stay sharp are added to the landscape after Paint has
 * reduced it.
 */
#include "sample.h"

#include <algorithm>
#include <cmath>

#include "lettering.h"

namespace {

// Draws `colourAt(x, y)` several times too large and lets the library reduce it, which smooths the edges.
Image Paint(int width, int height, Colour (*colourAt)(double x, double y)) {
  constexpr int kScale = 4;
  const Image large(width * kScale, height * kScale);
  for (int y = 0; y < large.Height(); ++y) {
    // The half moves each sample to the centre of its small square, and the division gives
    // colourAt the units of the finished picture. Each finished pixel thus has 4 * 4 = 16 samples.
    for (int x = 0; x < large.Width(); ++x) large.At(x, y) = colourAt((x + 0.5) / kScale, (y + 0.5) / kScale);
  }
  return Image(ippResizeScale(large, 1.0 / kScale, 1.0 / kScale));
}

Colour Landscape(double x, double y) {
  const auto box = [&](double left, double top, double right, double bottom) {
    return x >= left && x < right && y >= top && y < bottom;
  };
  const auto disc = [&](double cx, double cy, double radius) { return std::hypot(x - cx, y - cy) < radius; };

  // From the front to the back.
  if (box(8, 98, 52, 114)) return 0xFFFFFFFF;                                        // Signboard
  if (box(102, 78, 111, 96)) return 0xFF5A3825;                                      // Door
  // The outer test already bounds y, so the inner box only picks the bar from x = 122 to 124.
  if (box(117, 75, 129, 86)) return box(122, 0, 124, 99) ? 0xFFFFFFFF : 0xFF27496D;  // Window
  // The gable widens by 1 / 0.9 on each side for each row below its tip at y = 46, and so
  // overhangs the wall at y = 69.
  if (y < 69 && y > 46 + std::abs(x - 115) * 0.9) return 0xFFD63A2F;                 // Roof
  if (box(96, 69, 134, 96)) return 0xFFF7EBD3;                                       // Wall
  if (disc(66, 62, 12) || disc(59, 70, 9) || disc(73, 70, 9)) return 0xFF1F6B3A;     // Tree
  if (box(64, 70, 68, 94)) return 0xFF5A3825;                                        // Trunk
  if (y > 90 + 4 * std::sin(x / 25)) return 0xFF58A843;                              // Meadow
  if (y > 76 + 7 * std::cos(x / 19 + 2)) return 0xFF3C8A55;                          // Hills
  if (disc(26, 24, 13)) return 0xFFFFD23C;                                           // Sun
  if (disc(104, 24, 7) || disc(116, 19, 10) || disc(128, 24, 7) || box(104, 24, 128, 31)) return 0xFFF6F6F6;

  const auto haze = static_cast<Colour>(y);
  // The channels are added as one number, so none may pass 255. The hills have claimed everything
  // below y = 83, where red is at most 60 + 124, green 134 + 83 and blue 220 + 27.
  return 0xFF3C86DC + (haze * 3 / 2 << 16) + (haze << 8) + haze / 3;  // Sky
}

Colour Balloon(double x, double y) {
  const double across = x - 30;
  // A disc joined to a taper. At y = 40 the taper is about 19.8 to each side, close to the disc's
  // 20.2, so the outline has no step.
  if (std::hypot(across, y - 27) < 24 || (y > 40 && y < 60 && std::abs(across) < (66 - y) * 0.76)) {
    // Stripes are 8 wide, with one centred on the axis. An odd negative stripe leaves -1, so the
    // test compares with 0 and not with 1.
    return std::lround(across / 8) % 2 == 0 ? 0xFFF2622E : 0xFFFFE9B0;
  }
  const bool rope = y > 59 && y < 68 && std::abs(std::abs(across) - 4) < 0.7;
  const bool basket = y >= 68 && y < 77 && std::abs(across) < 6;
  return rope || basket ? 0xFF6B4226 : 0;
}

}  // namespace

Image DrawLandscape() {
  Image picture = Paint(kWidth, kHeight, Landscape);
  // The letters go on after the reduction, since Paint would blur their strokes of one pixel.
  Check(ImageAlphaComp(picture, Lettering("R", 0xFFFF0000), 15, 102));
  Check(ImageAlphaComp(picture, Lettering("G", 0xFF00A000), 27, 102));
  Check(ImageAlphaComp(picture, Lettering("B", 0xFF0000FF), 39, 102));

  // Flowers of one pixel, and a fence of thin lines, tell the filters apart.
  for (int i = 0; i < 24; ++i) picture.At(58 + i * 37 % 98, 100 + i * i * 7 % 17) = 0xFFFFFFC8;
  for (int x = 136; x < kWidth; ++x) {
    for (int y = 82; y < 96; ++y) {
      if (x % 5 == 0 || y == 85 || y == 91) picture.At(x, y) = 0xFF40281A;
    }
  }
  return picture;
}

Image DrawBalloon() { return Paint(60, 80, Balloon); }

Image LoadPicture(const wchar_t* path) {
  const Image whole(DibCreate());
  if (!DibLoadFile(whole, path)) throw std::runtime_error("the picture cannot be read");

  // The largest rectangle of the tile's proportions that fits in the file's picture. For 640 x 240
  // the scale is min(4, 2) = 2, which keeps 320 x 240 from the middle.
  const double scale = std::min(1.0 * whole.Width() / kWidth, 1.0 * whole.Height() / kHeight);
  const int width = std::max(1, static_cast<int>(kWidth * scale));
  // A tiny picture could round to no rows at all: 1 x 1 gives 120 / 160, which truncates to 0.
  const int height = std::max(1, static_cast<int>(kHeight * scale));
  const Image middle(
      ippCropRect(whole, (whole.Width() - width) / 2, (whole.Height() - height) / 2, width, height));
  Image picture(kWidth, kHeight);
  // Here the source comes first and the destination second, unlike in ImageAlphaComp.
  Check(ippResize(middle, picture, 0));
  return picture;
}
