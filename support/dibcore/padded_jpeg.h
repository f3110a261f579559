// Taking out the zeros that cameras and transfer programs put behind a JPEG file's compressed data.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace telva {

// Some cameras leave a few bytes of any value. With more than this, and not zeros, the decoder lost its way.
constexpr size_t kMaxJpegLeftover = 8;

// A place in front of which the compressed data may be padded.
struct JpegGap {
  size_t position;  // Of a marker or its code, or of the file's end.
  size_t leftover;  // The bytes that the decoder stepped over to get there.
};

// Everything here may throw.
class PaddedJpeg {
 public:
  // Of the file's first `size` bytes. Nothing if a leftover is not padding.
  static std::optional<PaddedJpeg> Read(FILE* file, size_t size, const std::vector<JpegGap>& gaps);

  // The numbers of zeros in which the data itself may end, rising.
  std::vector<size_t> PlausibleZeros() const;

  // The file with so many zeros at most in each gap, the last of them replaced, and with an end marker.
  std::string Trimmed(size_t zeros, char lastByte) const;

 private:
  struct Run {
    size_t begin;
    size_t length;
  };

  std::string bytes_;
  std::vector<Run> runs_;
};

}  // namespace telva
