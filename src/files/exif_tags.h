// The TIFF and EXIF tags that the reader knows, and how their values become fields.
#pragma once

#include <span>

#include "telva/exif.h"

namespace telva {

enum ExifTag : uint16_t {
  kTagMake = 0x010F,
  kTagModel = 0x0110,
  kTagOrientation = 0x0112,
  kTagXResolution = 0x011A,
  kTagYResolution = 0x011B,
  kTagResolutionUnit = 0x0128,
  kTagThumbnailOffset = 0x0201,
  kTagThumbnailLength = 0x0202,
  kTagExposureTime = 0x829A,
  kTagFNumber = 0x829D,
  kTagExifDirectory = 0x8769,
  kTagExposureProgram = 0x8822,
  kTagIsoSpeed = 0x8827,
  kTagExifVersion = 0x9000,
  kTagDateTimeOriginal = 0x9003,
  kTagCompressedBitsPerPixel = 0x9102,
  kTagShutterSpeed = 0x9201,
  kTagAperture = 0x9202,
  kTagBrightness = 0x9203,
  kTagExposureBias = 0x9204,
  kTagMaxAperture = 0x9205,
  kTagSubjectDistance = 0x9206,
  kTagMeteringMode = 0x9207,
  kTagLightSource = 0x9208,
  kTagFlash = 0x9209,
  kTagFocalLength = 0x920A,
  kTagUserComment = 0x9286,
  kTagPixelXDimension = 0xA002,
  kTagPixelYDimension = 0xA003,
  kTagInteropDirectory = 0xA005,
  kTagFocalPlaneXResolution = 0xA20E,
  kTagFocalPlaneYResolution = 0xA20F,
  kTagFocalPlaneUnit = 0xA210,
};

// A directory entry whose value is known to lie inside the block.
struct ExifEntry {
  // Truncated, and held at the ends of the range; 0 for NaN.
  int32_t Integer() const;

  uint16_t tag;
  std::span<uint8_t> bytes;  // Starts at four readable bytes, however short it is.
  double number;             // The first component.
};

// Stores the entry if its tag stands for a field that needs nothing but the value.
void StoreExifField(const ExifEntry& entry, ExifInfo& info);

}  // namespace telva
