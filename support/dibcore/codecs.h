// The system's file codecs. None of them prints or throws.
#pragma once

#include <cstdio>

#include "common/image_header.h"
#include "dibcore/bitmap.h"

namespace telva {

// `file` is `path`, open and at its start; each system takes the one it prefers. Empty on failure.
Bitmap DecodeImage(const wchar_t* path, FILE* file, ImageFormat format);

// The bitmap must have 32 bits.
bool EncodePng(const Bitmap& bitmap, FILE* file);

// The decoders behind DecodeImage on Linux.
Bitmap DecodeJpeg(FILE* file);
Bitmap DecodePng(FILE* file);

}  // namespace telva
