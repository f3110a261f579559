// PNG through libpng, which reports an error by a long jump. What has to be released is therefore owned by
// the caller of the function that holds the setjmp.
#include <png.h>
#include <zlib.h>

#include "dibcore/codecs.h"

namespace telva {
namespace {

[[noreturn]] void Fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

bool Read(png_structp png, png_infop info, FILE* file, Bitmap& image) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_user_limits(png, kMaxFilePixels, kMaxFilePixels);

  // Skips every chunk that the pixels do not depend on, and with them any text that inflates without end.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);

  image = Bitmap::ForDecoding(png_get_image_width(png, info), png_get_image_height(png, info));
  if (!image) return false;

  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, UINT16_MAX, PNG_FILLER_AFTER);
  png_set_bgr(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);

  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < image.Height(); ++y) png_read_row(png, image.RowFromTop(y), nullptr);
  }
  return true;  // The last row has checked the sums of the image data, and nothing behind that matters.
}

bool Write(png_structp png, png_infop info, FILE* file, const Bitmap& image) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

  // Photos have few repeats to find, so searching for them costs much time and saves little.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_strategy(png, Z_RLE);

  png_write_info(png, info);
  png_set_bgr(png);
  for (int y = 0; y < image.Height(); ++y) png_write_row(png, image.RowFromTop(y));
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

Bitmap DecodePng(FILE* file) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  png_infop info = png_create_info_struct(png);
  Bitmap image;
  if (!info || !Read(png, info, file, image)) image = {};
  png_destroy_read_struct(&png, &info, nullptr);
  return image;
}

bool EncodePng(const Bitmap& bitmap, FILE* file) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  png_infop info = png_create_info_struct(png);
  const bool written = info && Write(png, info, file, bitmap);
  png_destroy_write_struct(&png, &info);
  return written;
}

}  // namespace telva
