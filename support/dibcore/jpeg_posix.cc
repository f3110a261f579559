// JPEG through libjpeg-turbo, which reports an error by a long jump. No object with a destructor may be
// made between the setjmp and the calls that can jump to it.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <exception>

#include <jpeglib.h>
// The message codes depend on the configuration that jpeglib.h brings in.
#include <jerror.h>

#include "dibcore/codecs.h"
#include "dibcore/padded_jpeg.h"
#include "platform/system.h"

namespace telva {
namespace {

// Encoders write about ten. Each costs a pass over the whole image, however few bytes it has.
constexpr int kMaxScans = 256;

// What the readings of one file share.
struct Findings {
  std::vector<JpegGap> gaps;  // Where the first reading found too much behind the data, or no end marker.
  size_t end = 0;             // Where it stopped for want of that marker, else 0.
  bool isFirstReading = true;
  int scansLeft = kMaxScans;
};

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
  JpegDecoder(FILE* file, Findings& findings) : file_(file), findings_(findings) {
    jpeg_.err = jpeg_std_error(&errors_);
    jpeg_.client_data = this;
    errors_.error_exit = [](j_common_ptr jpeg) { Of(jpeg).OnError(); };
    errors_.emit_message = [](j_common_ptr jpeg, int level) {
      // For missing or corrupt data the library only warns, and goes on with made-up pixels.
      if (level < 0 && !Of(jpeg).MayGoOn()) Of(jpeg).Fail();
    };
    progress_.progress_monitor = [](j_common_ptr jpeg) {
      if (Of(jpeg).ScansBegun() > Of(jpeg).findings_.scansLeft) Of(jpeg).Fail();
    };
  }
  ~JpegDecoder() {
    findings_.scansLeft -= ScansBegun();
    jpeg_destroy_decompress(&jpeg_);
  }
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;

  Bitmap Decode() {
    if (setjmp(failure_)) return {};
    jpeg_create_decompress(&jpeg_);
    jpeg_.progress = &progress_;
    jpeg_stdio_src(&jpeg_, file_);
    jpeg_read_header(&jpeg_, TRUE);

    image_ = Bitmap::ForDecoding(jpeg_.image_width, jpeg_.image_height);
    if (!image_) return {};

    const bool isCmyk = jpeg_.num_components == 4;
    jpeg_.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&jpeg_);
    if (LacksScans()) Fail();
    while (jpeg_.output_scanline < jpeg_.output_height) {
      uint8_t* row = image_.RowFromTop(jpeg_.output_scanline);
      jpeg_read_scanlines(&jpeg_, &row, 1);
      if (isCmyk) CmykToBgra(row, jpeg_.output_width, jpeg_.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&jpeg_);
    return std::move(image_);
  }

 private:
  static JpegDecoder& Of(j_common_ptr jpeg) { return *static_cast<JpegDecoder*>(jpeg->client_data); }

  int ScansBegun() const { return jpeg_.input_scan_number; }
  size_t Position() const {
    return findings_.end ? findings_.end : ftello(file_) - jpeg_.src->bytes_in_buffer;
  }

  // Damage makes the gaps pointless: there will be no further reading.
  [[noreturn]] void Fail() {
    if (findings_.isFirstReading) findings_.gaps.clear();
    std::longjmp(failure_, 1);
  }

  [[noreturn]] void OnError() {
    // A second picture in the place of the end marker. Its marker has been read.
    if (errors_.msg_code == JERR_SOI_DUPLICATE && NoteEnd(Position() - 1)) std::longjmp(failure_, 1);
    Fail();
  }

  bool MayGoOn() {
    switch (errors_.msg_code) {
      case JWRN_ADOBE_XFORM:
      case JWRN_JFIF_MAJOR:
      case JWRN_NOT_SEQUENTIAL:
        return true;
      case JWRN_EXTRANEOUS_DATA: {
        const size_t leftover = errors_.msg_parm.i[0];
        return ScansBegun() == 0 || leftover <= kMaxJpegLeftover || !findings_.isFirstReading ||
               NoteGap({Position(), leftover});
      }
      case JWRN_JPEG_EOF:
        return NoteEnd(ftello(file_));
      default:
        return false;
    }
  }

  // Arithmetic coding may stop anywhere, so no reading can tell whether its data is whole.
  bool NoteGap(JpegGap gap) try {
    if (ScansBegun() == 0 || jpeg_.arith_code) return false;
    findings_.gaps.push_back(gap);
    return true;
  } catch (const std::exception&) {
    return false;
  }

  bool NoteEnd(size_t position) {
    if (findings_.end != 0 || !findings_.isFirstReading) return false;
    findings_.end = position;
    return NoteGap({position, 0});
  }

  // An encoder may leave out the finest scans, but only a file without gaps is taken to mean that.
  bool LacksScans() const {
    for (int c = 0; c < jpeg_.num_components; ++c) {
      if (!jpeg_.comp_info[c].quant_table) return true;  // The component's first scan sets it.
      if (jpeg_.progressive_mode && !findings_.gaps.empty() &&
          std::ranges::count(jpeg_.coef_bits[c], 0) < DCTSIZE2) {
        return true;
      }
    }
    return false;
  }

  FILE* file_;
  Findings& findings_;
  jpeg_decompress_struct jpeg_{};
  jpeg_error_mgr errors_{};
  jpeg_progress_mgr progress_{};
  std::jmp_buf failure_{};
  Bitmap image_;
};

// Zeros decode as well as any data, so they would pass for the rest of a file that was cut short. The picture
// counts only if it is whole without them, or with a number of them that can have come from its encoder.
Bitmap DecodeWithoutPadding(const PaddedJpeg& padded, Findings& findings) {
  const auto decode = [&](size_t zeros, char lastByte) {
    std::string bytes = padded.Trimmed(zeros, lastByte);
    const File file(fmemopen(bytes.data(), bytes.size(), "rb"));
    return file ? JpegDecoder(file.get(), findings).Decode() : Bitmap();
  };
  for (const size_t zeros : padded.PlausibleZeros()) {
    Bitmap image = decode(zeros, 0);
    if (!image) continue;
    if (zeros == 0) return image;

    // An encoder fills up its last byte with ones, so a zero is its own only if the very last bit matters.
    const Bitmap other = decode(zeros, 1);
    if (!other || std::memcmp(other.Bits(), image.Bits(), image.ByteCount()) != 0) return image;
    break;
  }
  return {};
}

}  // namespace

Bitmap DecodeJpeg(FILE* file) try {
  Findings findings;
  if (Bitmap image = JpegDecoder(file, findings).Decode(); findings.gaps.empty()) return image;

  findings.isFirstReading = false;
  const auto padded = PaddedJpeg::Read(file, findings.end ? findings.end : ftello(file), findings.gaps);
  return padded ? DecodeWithoutPadding(*padded, findings) : Bitmap();
} catch (const std::exception&) {
  return {};
}

}  // namespace telva
