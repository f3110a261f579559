/*
 * Compares the first bytes of a file with a table of signatures, then lets the matching entry's
 * function find the size. Those functions read through a Reader, which applies the byte order from
 * the table and remembers any failure, so they need not check each step. The format is stored
 * before the size is read, and therefore survives a damaged header.
 */
#include "common/image_header.h"

#include <cstdlib>
#include <string_view>

#include "platform/jpeg_markers.h"
#include "platform/system.h"

namespace telva {
namespace {

using namespace std::string_view_literals;

enum class ByteOrder { kLittle, kBig };

// Reads numbers from a file. Past the end they are 0, and Failed says so.
class Reader {
 public:
  Reader(FILE* file, ByteOrder order) : file_(file), order_(order) {}

  bool Failed() const { return failed_; }
  // Seeking past the end of a file succeeds by itself; it is the next Number that fails.
  void Seek(int64_t offset) { failed_ |= _fseeki64(file_, offset, SEEK_SET) != 0; }
  void Skip(int64_t bytes) { failed_ |= _fseeki64(file_, bytes, SEEK_CUR) != 0; }

  // The bytes 01 02 give 258 in big-endian order and 513 in little-endian. A failure sticks, so
  // every later number is 0 as well.
  uint32_t Number(int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      const int byte = std::fgetc(file_);
      failed_ |= byte == EOF;
      value |= static_cast<uint32_t>(byte) << 8 * (order_ == ByteOrder::kBig ? bytes - 1 - i : i);
    }
    return failed_ ? 0 : value;
  }

 private:
  FILE* file_;
  ByteOrder order_;
  bool failed_ = false;
};

// Walks from segment to segment, starting behind the two-byte start marker, until a frame header
// turns up.
void ReadJpegSize(Reader& in, ImageHeader& header) {
  in.Seek(2);
  while (!in.Failed()) {
    // A failed read gives 0, which is no lead, so `continue` reaches the loop's test and ends the
    // walk.
    if (in.Number(1) != kJpegMarkerLead) continue;  // Decoders step over stray bytes between segments.
    // The lead may be repeated as filling before the marker proper.
    int marker = kJpegMarkerLead;
    while (marker == kJpegMarkerLead) marker = static_cast<int>(in.Number(1));

    if (marker == kJpegEndOfImage || marker == kJpegStartOfScan) return;
    // No length follows these markers, so reading one would swallow the bytes of the next segment.
    const bool standsAlone = marker <= 1 || (marker >= kJpegFirstRestart && marker <= kJpegStartOfImage);
    if (standsAlone) continue;

    const uint32_t length = in.Number(2);
    if (IsJpegFrameHeader(marker)) {
      in.Skip(1);  // The sample precision.
      header.height = in.Number(2);
      header.width = in.Number(2);
      return;
    }
    // The length counts its own two bytes: 16 leaves 14 to skip. Below 2 the unsigned subtraction
    // would wrap.
    if (length > 2) in.Skip(length - 2);
  }
}

void ReadPngSize(Reader& in, ImageHeader& header) {
  constexpr uint32_t kHeaderChunk = 0x49484452;  // "IHDR"
  // Behind the 8-byte signature and the chunk's 4-byte length.
  in.Seek(12);
  if (in.Number(4) != kHeaderChunk) return;
  header.width = in.Number(4);
  header.height = in.Number(4);
}

void ReadGifSize(Reader& in, ImageHeader& header) {
  // The size of the logical screen follows the six bytes of signature and version.
  in.Seek(6);
  header.width = in.Number(2);
  header.height = in.Number(2);
}

void ReadBmpSize(Reader& in, ImageHeader& header) {
  constexpr uint32_t kCoreHeaderBytes = 12;  // The oldest header has 16-bit sides.
  in.Seek(14);
  const int sideBytes = in.Number(4) == kCoreHeaderBytes ? 2 : 4;
  header.width = static_cast<int32_t>(in.Number(sideBytes));
  // Widened before abs, because the lowest 32-bit number has no positive counterpart in 32 bits.
  header.height = std::abs(int64_t{static_cast<int32_t>(in.Number(sideBytes))});  // Negative: top-down.
}

void ReadTiffSize(Reader& in, ImageHeader& header) {
  constexpr uint32_t kWidthTag = 256;
  constexpr uint32_t kHeightTag = 257;
  constexpr uint32_t kShortType = 3;

  in.Seek(4);
  // The number at offset 4 is itself the offset of the first directory.
  in.Seek(in.Number(4));
  for (uint32_t entries = in.Number(2); entries > 0 && !in.Failed(); --entries) {
    const uint32_t tag = in.Number(2);
    // A short fills only the first two bytes of the 4-byte value field. Read as four in a
    // big-endian file, a width of 640 would come out as 640 * 65536.
    const int valueBytes = in.Number(2) == kShortType ? 2 : 4;
    in.Skip(4);  // The count.
    const uint32_t value = in.Number(valueBytes);
    // Brings every entry to 12 bytes, so that the next one starts where it should.
    in.Skip(4 - valueBytes);
    if (tag == kWidthTag) header.width = value;
    if (tag == kHeightTag) header.height = value;
  }
}

struct Signature {
  std::string_view bytes;
  ImageFormat format;
  ByteOrder order;
  void (*readSize)(Reader&, ImageHeader&);
};

// The views carry their lengths, since the TIFF signatures contain a zero byte that would end a C
// string.
constexpr Signature kSignatures[] = {
    {"\xFF\xD8"sv, ImageFormat::kJpeg, ByteOrder::kBig, ReadJpegSize},
    {"\x89PNG\r\n\x1A\n"sv, ImageFormat::kPng, ByteOrder::kBig, ReadPngSize},
    {"GIF8"sv, ImageFormat::kGif, ByteOrder::kLittle, ReadGifSize},
    {"BM"sv, ImageFormat::kBmp, ByteOrder::kLittle, ReadBmpSize},
    {"II*\0"sv, ImageFormat::kTiff, ByteOrder::kLittle, ReadTiffSize},
    {"MM\0*"sv, ImageFormat::kTiff, ByteOrder::kBig, ReadTiffSize},
};

}  // namespace

ImageHeader ReadImageHeader(FILE* file) {
  char bytes[8];
  // A file of fewer than eight bytes gives a shorter view, which simply fails to match longer
  // signatures.
  const std::string_view start(bytes, std::fread(bytes, 1, sizeof bytes, file));

  ImageHeader header;
  // No signature is the beginning of another, so at most one entry matches.
  for (const Signature& signature : kSignatures) {
    if (!start.starts_with(signature.bytes)) continue;
    header.format = signature.format;
    Reader in(file, signature.order);
    signature.readSize(in, header);
  }
  std::rewind(file);
  return header;
}

}  // namespace telva
