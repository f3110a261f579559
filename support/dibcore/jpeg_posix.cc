// JPEG through libjpeg-turbo, which reports an error by a long jump. No object with a destructor may be
// made between the setjmp and the calls that can jump to it.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// The message codes depend on the configuration that jpeglib.h brings in.
#include <jerror.h>

#include "dibcore/codecs.h"

namespace telva {
namespace {

// Encoders write about ten. Each costs a pass over the whole image, however few bytes it has.
constexpr int kMaxScans = 256;

// Some cameras pad the compressed data. More than this left over means that the decoder lost its way.
constexpr int kMaxPaddingBytes = 8;

[[noreturn]] void Fail(j_common_ptr jpeg) { std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1); }

int ScansBegun(j_common_ptr jpeg) { return reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number; }

bool LeavesPixelsIntact(j_common_ptr jpeg) {
  switch (jpeg->err->msg_code) {
    case JWRN_ADOBE_XFORM:
    case JWRN_JFIF_MAJOR:
    case JWRN_NOT_SEQUENTIAL:
      return true;
    case JWRN_EXTRANEOUS_DATA:
      return ScansBegun(jpeg) == 0 || jpeg->err->msg_parm.i[0] <= kMaxPaddingBytes;
    default:
      return false;
  }
}

// For missing or corrupt data the library only warns, and goes on with made-up pixels.
void OnMessage(j_common_ptr jpeg, int level) {
  if (level < 0 && !LeavesPixelsIntact(jpeg)) Fail(jpeg);
}

void OnProgress(j_common_ptr jpeg) {
  if (ScansBegun(jpeg) > kMaxScans) Fail(jpeg);
}

// Files with an Adobe marker, which is nearly all of them, store 255 for no ink.
void CmykToBgra(uint8_t* pixel, size_t count, bool inverted) {
  const int flip = inverted ? 0 : UINT8_MAX;
  for (; count > 0; --count, pixel += 4) {
    const int paper = pixel[3] ^ flip;
    const auto light = [&](int ink) { return static_cast<uint8_t>(((ink ^ flip) * paper + 127) / 255); };
    const uint8_t red = light(pixel[0]);
    pixel[0] = light(pixel[2]);
    pixel[1] = light(pixel[1]);
    pixel[2] = red;
    pixel[3] = UINT8_MAX;
  }
}

class JpegDecoder {
 public:
  JpegDecoder() {
    jpeg_.err = jpeg_std_error(&errors_);
    jpeg_.client_data = &failure_;
    errors_.error_exit = Fail;
    errors_.emit_message = OnMessage;
    progress_.progress_monitor = OnProgress;
  }
  ~JpegDecoder() { jpeg_destroy_decompress(&jpeg_); }
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;

  Bitmap Decode(FILE* file) {
    if (setjmp(failure_)) return {};
    jpeg_create_decompress(&jpeg_);
    jpeg_.progress = &progress_;
    jpeg_stdio_src(&jpeg_, file);
    jpeg_read_header(&jpeg_, TRUE);

    image_ = Bitmap::ForDecoding(jpeg_.image_width, jpeg_.image_height);
    if (!image_) return {};

    const bool isCmyk = jpeg_.num_components == 4;
    jpeg_.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&jpeg_);
    while (jpeg_.output_scanline < jpeg_.output_height) {
      uint8_t* row = image_.RowFromTop(jpeg_.output_scanline);
      jpeg_read_scanlines(&jpeg_, &row, 1);
      if (isCmyk) CmykToBgra(row, jpeg_.output_width, jpeg_.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&jpeg_);
    return std::move(image_);
  }

 private:
  jpeg_decompress_struct jpeg_{};
  jpeg_error_mgr errors_{};
  jpeg_progress_mgr progress_{};
  std::jmp_buf failure_{};
  Bitmap image_;
};

}  // namespace

Bitmap DecodeJpeg(FILE* file) { return JpegDecoder().Decode(file); }

}  // namespace telva
