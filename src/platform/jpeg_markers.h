// The codes that follow a 0xFF byte in a JPEG file.
#pragma once

namespace telva {

enum JpegMarker : int {
  kJpegMarkerLead = 0xFF,
  kJpegFirstRestart = 0xD0,
  kJpegStartOfImage = 0xD8,
  kJpegEndOfImage = 0xD9,
  kJpegStartOfScan = 0xDA,
  kJpegApp0 = 0xE0,
  kJpegApp1 = 0xE1,
  kJpegComment = 0xFE,
};

// 0xC0 to 0xCF, less the three codes among them that mean tables and extensions.
constexpr bool IsJpegFrameHeader(int marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace telva
