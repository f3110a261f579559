// Fitting an image file into a box, and reading a file's size.
#include <algorithm>

#include "imageops/image.h"
#include "platform/probelib.h"
#include "telva/files.h"
#include "telva/geometry.h"

using namespace telva;

namespace {

constexpr int kStretchMode = 0;

IppiSize FitIntoBox(IppiSize size, IppiSize box) {
  const double scale =
      std::min(static_cast<double>(box.width) / size.width, static_cast<double>(box.height) / size.height);
  const auto evenSide = [scale](int side) { return ClampToInt(static_cast<int64_t>(side * scale) / 2 * 2); };
  return {evenSide(size.width), evenSide(size.height)};
}

}  // namespace

bool ResizeImageToFile(const wchar_t* sourcePath, const wchar_t* destinationPath, int maxWidth,
                       int maxHeight) {
  const OwnedDib source(DibCreate());
  if (!DibLoadFile(source.get(), sourcePath)) return false;

  const IppiSize size{DibGetWidth(source.get()), DibGetHeight(source.get())};
  const OwnedDib destination(DibCreate());

  // A size that cannot be allocated leaves the handle empty, which the resize refuses and logs.
  Image32::Allocate(destination.get(), FitIntoBox(size, {maxWidth, maxHeight}));
  return ippResize(source.get(), destination.get(), kStretchMode) &&
         DibSaveFile(destination.get(), destinationPath, L"image/png");
}

int GetImageInfo(const wchar_t* path, int* width, int* height) { return GetImageSize(path, width, height); }
