// Writes the files of tests/data into the current directory. kit/files.h describes their picture.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

// This one needs <cstdio> first.
#include <jpeglib.h>

#include "kit/exif.h"
#include "kit/files.h"

using kit::Bytes;
using kit::kSampleHeight;
using kit::kSampleWidth;

namespace {

// The samples of a pixel in each quarter.
using Quarters = std::vector<std::vector<int>>;

// The quarters go top left, top right, bottom left, bottom right, as Row picks them.
const Quarters kRgb = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
const Quarters kRgba = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 0}};
// Here 255 means no ink, so the first three samples read like red, green and blue.
const Quarters kInvertedCmyk = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
const Quarters kGray = {{0}, {85}, {170}, {255}};
const Quarters kGrayAlpha = {{0, 255}, {85, 255}, {170, 255}, {255, 0}};
const Quarters kIndices = {{0}, {1}, {2}, {3}};

Bytes Row(const Quarters& quarters, int y, int bytesPerSample = 1) {
  Bytes row;
  for (int x = 0; x < kSampleWidth; ++x) {
    // The divisions round down, so each half gives 0 or 1, and the row's half counts double. A
    // pixel at the lower right gives 1 * 2 + 1 = 3.
    for (const int sample : quarters[y * 2 / kSampleHeight * 2 + x * 2 / kSampleWidth]) {
      // For 16 bits the byte is repeated: 85 becomes 0x5555, which is 85 * 257, the same share of
      // the full range. With both bytes equal, their order does not matter.
      row.insert(row.end(), bytesPerSample, static_cast<uint8_t>(sample));
    }
  }
  return row;
}

void Save(const char* name, const Bytes& bytes) {
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

enum Coding { kBaseline, kProgressive, kRestarts, kScanPerComponent, kArithmetic };

Bytes Jpeg(const Quarters& quarters, J_COLOR_SPACE space, Coding coding = kBaseline) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  // The standard handler ends the program on an error, so no call below is checked.
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  uint8_t* data = nullptr;
  unsigned long size = 0;
  // Given a null buffer, the library allocates one with malloc and enlarges it as needed. The
  // caller has to free it.
  jpeg_mem_dest(&jpeg, &data, &size);

  jpeg.image_width = kSampleWidth;
  jpeg.image_height = kSampleHeight;
  jpeg.input_components = static_cast<int>(quarters[0].size());
  jpeg.in_color_space = space;
  // The defaults depend on the colour space and overwrite the other settings, so this stands after
  // the one and before the rest.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, 95, TRUE);
  if (coding == kProgressive) jpeg_simple_progression(&jpeg);
  if (coding == kRestarts) jpeg.restart_interval = 2;
  if (coding == kArithmetic) jpeg.arith_code = TRUE;
  // One scan for each component, with all 64 coefficients at full precision, so the file stays
  // sequential. The struct keeps only a pointer, so the array must live until compression ends. It
  // fits three components only.
  const jpeg_scan_info scans[] = {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};
  if (coding == kScanPerComponent) {
    jpeg.scan_info = scans;
    jpeg.num_scans = std::size(scans);
  }
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < kSampleHeight; ++y) {
    Bytes row = Row(quarters, y);
    uint8_t* samples = row.data();
    jpeg_write_scanlines(&jpeg, &samples, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);

  // The pointer and the size are final only after jpeg_finish_compress. The buffer is not the
  // compressor's to free, so it outlives jpeg_destroy_compress.
  Bytes bytes(data, data + size);
  std::free(data);
  return bytes;
}

enum Extra { kPlain, kInterlaced, kTransparent, kLinearGamma };

void SavePng(const char* name, const Quarters& quarters, int type, int depth, Extra extra = kPlain) {
  FILE* file = std::fopen(name, "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  // The comparison gives 1 for kInterlaced, which is PNG's number for Adam7, and 0 for no
  // interlacing.
  png_set_IHDR(png, info, kSampleWidth, kSampleHeight, depth, type, extra == kInterlaced, 0, 0);

  // In the order of kRgb, so that the indices 0 to 3 draw the same picture.
  const png_color palette[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  const png_byte alphas[] = {255, 255, 255, 0};
  const png_color_16 white = {0, 255, 255, 255, 255};
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 4);
  // A palette gets an alpha for each entry, and the last, white, becomes transparent. Other types
  // get no alphas but a key colour: pixels of exactly that white or gray are transparent.
  if (extra == kTransparent) png_set_tRNS(png, info, alphas, type == PNG_COLOR_TYPE_PALETTE ? 4 : 0, &white);
  if (extra == kLinearGamma) png_set_gAMA(png, info, 1.0);

  png_write_info(png, info);
  // Row gives a byte for each sample even at depths 1, 2 and 4, and this makes libpng pack them.
  png_set_packing(png);
  // There are seven passes with interlacing and one without. Each pass is given every full row
  // again, and libpng takes the pixels it needs.
  for (int passes = png_set_interlace_handling(png); passes > 0; --passes) {
    for (int y = 0; y < kSampleHeight; ++y) png_write_row(png, Row(quarters, y, depth == 16 ? 2 : 1).data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

}  // namespace

int main() {
  Save("baseline.jpg", Jpeg(kRgb, JCS_RGB));
  Save("progressive.jpg", Jpeg(kRgb, JCS_RGB, kProgressive));
  Save("restarts.jpg", Jpeg(kRgb, JCS_RGB, kRestarts));
  Save("three_scans.jpg", Jpeg(kRgb, JCS_RGB, kScanPerComponent));
  Save("arithmetic.jpg", Jpeg(kRgb, JCS_RGB, kArithmetic));
  Save("gray.jpg", Jpeg(kGray, JCS_GRAYSCALE));
  Save("cmyk.jpg", Jpeg(kInvertedCmyk, JCS_CMYK));
  // The main picture is gray and the one within the Exif data coloured, so a reader's result shows
  // which of them it used.
  Save("exif_little.jpg",
       kit::WithExif(Jpeg(kGray, JCS_GRAYSCALE), kit::CameraExif(kit::kLittleEndian, Jpeg(kRgb, JCS_RGB))));
  Save("exif_big.jpg", kit::WithExif(Jpeg(kRgb, JCS_RGB, kProgressive),
                                     kit::CameraExif(kit::kBigEndian, Jpeg(kRgb, JCS_RGB))));

  SavePng("rgb8.png", kRgb, PNG_COLOR_TYPE_RGB, 8);
  SavePng("rgb8_interlaced.png", kRgb, PNG_COLOR_TYPE_RGB, 8, kInterlaced);
  SavePng("rgb8_keyed.png", kRgb, PNG_COLOR_TYPE_RGB, 8, kTransparent);
  SavePng("rgb16.png", kRgb, PNG_COLOR_TYPE_RGB, 16);
  SavePng("rgba8.png", kRgba, PNG_COLOR_TYPE_RGBA, 8);
  SavePng("rgba16.png", kRgba, PNG_COLOR_TYPE_RGBA, 16);
  SavePng("palette2.png", kIndices, PNG_COLOR_TYPE_PALETTE, 2);
  SavePng("palette4.png", kIndices, PNG_COLOR_TYPE_PALETTE, 4);
  SavePng("palette8_keyed.png", kIndices, PNG_COLOR_TYPE_PALETTE, 8, kTransparent);
  // One bit has two values only, so the upper half is black and the lower half white.
  SavePng("gray1.png", {{0}, {0}, {1}, {1}}, PNG_COLOR_TYPE_GRAY, 1);
  SavePng("gray2.png", kIndices, PNG_COLOR_TYPE_GRAY, 2);
  // Four bits widen to eight by a factor of 17, so 0, 5, 10 and 15 are the levels of kGray: 0, 85,
  // 170 and 255. The two-bit indices above reach the same levels by a factor of 85.
  SavePng("gray4.png", {{0}, {5}, {10}, {15}}, PNG_COLOR_TYPE_GRAY, 4);
  SavePng("gray8_gamma.png", kGray, PNG_COLOR_TYPE_GRAY, 8, kLinearGamma);
  SavePng("gray8_keyed.png", kGray, PNG_COLOR_TYPE_GRAY, 8, kTransparent);
  SavePng("gray16.png", kGray, PNG_COLOR_TYPE_GRAY, 16);
  SavePng("gray_alpha8.png", kGrayAlpha, PNG_COLOR_TYPE_GRAY_ALPHA, 8);
  SavePng("gray_alpha16.png", kGrayAlpha, PNG_COLOR_TYPE_GRAY_ALPHA, 16);
}
