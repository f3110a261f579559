/*
 * Builds a contact sheet: Add renders each image and its caption into a finished cell of fixed
 * size, and Compose only places the stored cells on a grid, in the order they were added.
 */
#include "sheet.h"

#include <algorithm>

#include "lettering.h"
#include "sample.h"

namespace {

constexpr int kColumns = 6;
constexpr int kGap = 8;
constexpr int kCaptionHeight = 14;
constexpr int kChequerSide = 8;

constexpr Colour kPaper = 0xFF20242B;
constexpr Colour kInk = 0xFFE8EAED;
constexpr Colour kChequer[] = {0xFFD8D8D8, 0xFFB4B4B4};

Image Fitted(const Image& image) {
  // The 1.0 keeps small images at their own size. An image of 320 x 120 gets min(1, 0.5, 1) and
  // becomes 160 x 60.
  const double scale = std::min({1.0, 1.0 * kWidth / image.Width(), 1.0 * kHeight / image.Height()});
  return Image(ippResizeScale(image, scale, scale));
}

}  // namespace

void Sheet::Add(std::string_view caption, const Image& image) {
  Image cell(kWidth, kHeight + kCaptionHeight, kPaper);
  const Image fitted = Fitted(image);
  const int left = (kWidth - fitted.Width()) / 2;
  const int top = (kHeight - fitted.Height()) / 2;
  // The chequers have to be in place before the blend, which lets them show through transparent
  // parts.
  for (int y = 0; y < fitted.Height(); ++y) {
    for (int x = 0; x < fitted.Width(); ++x) {
      cell.At(left + x, top + y) = kChequer[(x / kChequerSide + y / kChequerSide) % 2];
    }
  }
  Check(ImageAlphaComp(cell, fitted, left, top));

  const Image text = Lettering(caption, kInk);
  Check(ImageAlphaComp(cell, text, (kWidth - text.Width()) / 2, cell.Height() - text.Height()));
  cells_.push_back(std::move(cell));
}

Image Sheet::Compose() const {
  constexpr int kAcross = kWidth + kGap;
  constexpr int kDown = kHeight + kCaptionHeight + kGap;
  const int count = static_cast<int>(cells_.size());
  // The row count rounds up, so 7 cells take (7 + 5) / 6 = 2 rows. The leading kGap is the left
  // and top margin, as each step already ends with a gap.
  Image page(kGap + kColumns * kAcross, kGap + (count + kColumns - 1) / kColumns * kDown, kPaper);
  for (int i = 0; i < count; ++i) {
    Check(ImageAlphaComp(page, cells_[i], kGap + i % kColumns * kAcross, kGap + i / kColumns * kDown));
  }
  return page;
}
