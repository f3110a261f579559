/*
 * Checks images and copies them, with CopyRows leaving the check to MapRows, which makes it before
 * any row is touched.
 */
#include "ipp/rows.h"

#include <algorithm>
#include <cstring>

namespace telva::ipp {

IppStatus Check(std::initializer_list<ImageArgument> images) {
  const auto any = [&](auto fault) { return std::any_of(images.begin(), images.end(), fault); };

  // Each kind of fault is sought in all images before the next kind, so a null second image
  // outranks an empty first one.
  if (any([](auto& image) { return !image.rows.first; })) return ippStsNullPtrErr;
  if (any([](auto& image) { return image.size.width < 1 || image.size.height < 1; })) return ippStsSizeErr;
  if (any([](auto& image) {
        return std::abs(image.rows.step) / image.pixelBytes < size_t(image.size.width);
      })) {
    return ippStsStepErr;
  }
  return ippStsNoErr;
}

IppStatus CopyRows(ImageArgument src, Rows dst) {
  return MapRows(src, dst, src.pixelBytes, [&](const uint8_t* from, uint8_t* to, size_t count) {
    if (from != to) std::memmove(to, from, count * src.pixelBytes);
  });
}

}  // namespace telva::ipp
