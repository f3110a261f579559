// Tells an image file's format and size from its first bytes.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/limits.h"

namespace telva {

enum class ImageFormat { kUnknown, kJpeg, kPng, kGif, kBmp, kTiff };

struct ImageHeader {
  bool HasAllowedSize() const { return IsAllowedFileSize(width, height); }

  ImageFormat format = ImageFormat::kUnknown;

  // What the file claims; 0 if its header is damaged or cut short.
  int64_t width = 0;
  int64_t height = 0;
};

// The file must be at its start, and is put back there.
ImageHeader ReadImageHeader(FILE* file);

}  // namespace telva
