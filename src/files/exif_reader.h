// Reads the segments in front of a JPEG file's first scan, and the Exif block among them.
#pragma once

#include <cstdio>
#include <memory>

#include "telva/exif.h"

namespace telva {

constexpr int kSegmentLengthBytes = 2;

constexpr uint16_t Get16BigEndian(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

struct JpegSection {
  std::unique_ptr<uint8_t[]> data;  // The whole segment, from its two length bytes on.
  int marker = 0;
  int size = 0;
};

// One reader serves one file. The record's ThumbnailData is good only while the reader lives.
class ExifReader {
 public:
  static constexpr int kMaxSections = 20;

  // Fills `record`, which the caller has zeroed, or a record of its own for null.
  explicit ExifReader(ExifInfo* record);
  ~ExifReader();
  ExifReader(const ExifReader&) = delete;
  ExifReader& operator=(const ExifReader&) = delete;

  // From the file's first byte. True if the scan was reached; either way the record keeps what was read.
  bool ReadSections(FILE* stream);
  void ReadFrameHeader(const uint8_t* segment, int marker);
  void ReadComment(const uint8_t* segment, int length);

  // `block` points behind the segment's length bytes, but `length` counts them. The date and the user
  // comment are tidied where they lie.
  bool ParseExifBlock(uint8_t* block, unsigned length);

  // Walks a directory and all it links to. Offsets count from `base`, and end at `dataLength`.
  bool ParseDirectory(const uint8_t* directory, uint8_t* base, unsigned dataLength, ExifInfo* record);

  // In the current block's byte order.
  double ValueAsDouble(const uint8_t* value, int type) const;
  uint16_t Get16(const uint8_t* p) const;
  int32_t Get32(const uint8_t* p) const;

  ExifInfo* const info;
  char errorText[256] = {};
  int32_t exifImageWidth = 0;  // The longer side that the current block gives.
  int32_t motorolaOrder = 0;   // 1 for big-endian.
  JpegSection sections[kMaxSections];
  int32_t sectionsRead = 0;
  bool outOfMemory = false;
  const bool ownsInfo;

 private:
  class DirectoryWalk;

  bool ReadSegment(FILE* stream, JpegSection& section);

  // Records the message and returns false.
  bool Fail(const char* message);
};

}  // namespace telva
