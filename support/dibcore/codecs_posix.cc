/*
 * Chooses the decoder by format and reads the open file; other formats give an empty bitmap.
 */
#include "dibcore/codecs.h"

namespace telva {

Bitmap DecodeImage(const wchar_t* /*path*/, FILE* file, ImageFormat format) {
  if (format == ImageFormat::kJpeg) return DecodeJpeg(file);
  if (format == ImageFormat::kPng) return DecodePng(file);
  return {};
}

}  // namespace telva
