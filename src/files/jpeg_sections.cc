// The walk over a JPEG file's segments.
#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <utility>

#include "files/exif_reader.h"
#include "platform/jpeg_markers.h"

namespace telva {
namespace {

// Six lead bytes may stand in front of the marker, so at most seven bytes are read, and seven lead
// bytes in a row give nothing.
constexpr int kMaxLeadBytes = 6;

// The first byte that is not 0xFF, which may be EOF; nothing if there are too many that are.
std::optional<int> ReadMarker(FILE* stream) {
  for (int leadBytes = 0; leadBytes <= kMaxLeadBytes; ++leadBytes) {
    const int byte = std::fgetc(stream);
    if (byte != kJpegMarkerLead) return byte;
  }
  return std::nullopt;
}

bool HoldsExif(const JpegSection& section) {
  // APP1 segments also carry other data, such as XMP, so the name decides. The size test keeps the
  // comparison inside the buffer, which must hold 2 + 4 = 6 bytes.
  constexpr int kNameBytes = 4;
  return section.marker == kJpegApp1 && section.size >= kSegmentLengthBytes + kNameBytes &&
         std::memcmp(&section.data[kSegmentLengthBytes], "Exif", kNameBytes) == 0;
}

}  // namespace

ExifReader::ExifReader(ExifInfo* record) : info(record ? record : new ExifInfo()), ownsInfo(!record) {}

ExifReader::~ExifReader() {
  if (ownsInfo) delete info;
}

bool ExifReader::Fail(const char* message) {
  // The last byte is not written and stays 0 as the terminator. strncpy zeroes what the message
  // leaves free, so no part of a longer earlier one remains.
  std::strncpy(errorText, message, sizeof errorText - 1);
  return false;
}

bool ExifReader::ReadSections(FILE* stream) {
  if (std::fgetc(stream) != kJpegMarkerLead) return false;
  if (std::fgetc(stream) != kJpegStartOfImage) return false;

  bool hasComment = false;
  while (sectionsRead < kMaxSections) {
    JpegSection& section = sections[sectionsRead];
    if (!ReadSegment(stream, section)) return false;
    ++sectionsRead;

    const int marker = section.marker;
    if (marker == kJpegStartOfScan) return true;
    if (marker == kJpegEndOfImage) {
      std::puts("No image in jpeg!");
      return false;
    }

    if (IsJpegFrameHeader(marker)) {
      ReadFrameHeader(section.data.get(), marker);
    } else if (HoldsExif(section)) {
      // This section has to stay in its slot, because ThumbnailData points into its buffer.
      info->ExifParsed = ParseExifBlock(&section.data[kSegmentLengthBytes], section.size);
    } else if (marker == kJpegComment && !std::exchange(hasComment, true)) {
      // Only the first comment segment gets here, since the exchange returns true from then on. It
      // replaces a user comment from an Exif block before it.
      ReadComment(section.data.get(), section.size);
    } else if (marker == kJpegApp0 || marker == kJpegApp1 || marker == kJpegComment) {
      // Nothing points into these segments, so the slot is emptied and used again. They do not
      // count towards kMaxSections, while tables and frame headers do.
      section.data.reset();
      --sectionsRead;
    }
  }
  return Fail("Too many sections in jpg file");
}

bool ExifReader::ReadSegment(FILE* stream, JpegSection& section) {
  const std::optional<int> marker = ReadMarker(stream);
  if (!marker) {
    std::puts("too many padding unsigned chars");
    return false;
  }
  // At the end of the file this is EOF, and reading the length then fails.
  section.marker = *marker;

  uint8_t length[kSegmentLengthBytes];
  // The length counts its own two bytes, so anything below 2 is invalid and would make the payload
  // size wrap.
  if (std::fread(length, sizeof length, 1, stream) != 1 || Get16BigEndian(length) < kSegmentLengthBytes) {
    return Fail("invalid marker");
  }
  section.size = Get16BigEndian(length);
  section.data.reset(new (std::nothrow) uint8_t[section.size]);
  outOfMemory = !section.data;
  if (outOfMemory) return Fail("Could not allocate memory");

  uint8_t* payload = std::copy_n(length, kSegmentLengthBytes, section.data.get());
  const size_t payloadBytes = section.size - kSegmentLengthBytes;
  return std::fread(payload, 1, payloadBytes, stream) == payloadBytes || Fail("Premature end of file?");
}

void ExifReader::ReadFrameHeader(const uint8_t* segment, int marker) {
  constexpr int kHeightAt = 3;
  constexpr int kWidthAt = 5;
  constexpr int kComponentCountAt = 7;
  // The component count is at index 7, so the segment needs at least 8 bytes. A shorter one leaves
  // the record as it was.
  if (Get16BigEndian(segment) <= kComponentCountAt) return;

  info->Height = Get16BigEndian(segment + kHeightAt);
  info->Width = Get16BigEndian(segment + kWidthAt);
  info->IsColor = segment[kComponentCountAt] == 3;
  info->FrameMarker = marker;
}

void ExifReader::ReadComment(const uint8_t* segment, int length) {
  char* out = info->Comment;
  // Comment has 1000 bytes. Reading from index 2 up to 999 gives at most 998 characters, which
  // leaves room for the terminator.
  for (int i = kSegmentLengthBytes; i < std::min<int>(length, sizeof info->Comment); ++i) {
    const uint8_t byte = segment[i];
    // A carriage return in front of a line feed is dropped, while one that stands alone becomes a
    // question mark below.
    if (byte == '\r' && i + 1 < length && segment[i + 1] == '\n') continue;
    *out++ = byte >= ' ' || byte == '\t' || byte == '\n' ? static_cast<char>(byte) : '?';
  }
  *out = '\0';
}

}  // namespace telva
