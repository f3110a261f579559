// Variants of YUVImageResizeYV12, with the same checks and results.
#pragma once

#include "yuv/plane.h"

namespace telva {

// Luma is the descriptors' own plane, and its four arguments are not read. Modes 0 and 2 are bilinear, and
// every other is nearest.
int ResizeYV12Planes(const PlaneDesc* src, const uint8_t* srcY, const uint8_t* srcPlane2,
                     const uint8_t* srcPlane3, int32_t srcYPitch, int32_t srcPlane2Pitch,
                     int32_t srcPlane3Pitch, const PlaneDesc* dst, uint8_t* dstY, uint8_t* dstPlane2,
                     uint8_t* dstPlane3, int32_t dstYPitch, int32_t dstPlane2Pitch, int32_t dstPlane3Pitch,
                     int32_t mode);

// Four planes, all of the descriptors' full geometry.
int ResizeFourPlanes(const PlaneDesc* src, const uint8_t* srcPlane1, const uint8_t* srcPlane2,
                     const uint8_t* srcPlane3, const uint8_t* srcPlane4, int32_t srcPlane1Pitch,
                     int32_t srcPlane2Pitch, int32_t srcPlane3Pitch, int32_t srcPlane4Pitch,
                     const PlaneDesc* dst, uint8_t* dstPlane1, uint8_t* dstPlane2, uint8_t* dstPlane3,
                     uint8_t* dstPlane4, int32_t dstPlane1Pitch, int32_t dstPlane2Pitch,
                     int32_t dstPlane3Pitch, int32_t dstPlane4Pitch, int32_t mode);

// Scales bilinearly by the angle's fit factor alone, whatever the two sizes, and centres the picture in a
// destination whose region is the whole frame. Luma is the descriptors' own plane, and `mode` is not read.
int FitYV12ForRotation(const PlaneDesc* src, const uint8_t* srcY, const uint8_t* srcPlane2,
                       const uint8_t* srcPlane3, int32_t srcYPitch, int32_t srcPlane2Pitch,
                       int32_t srcPlane3Pitch, const PlaneDesc* dst, uint8_t* dstY, uint8_t* dstPlane2,
                       uint8_t* dstPlane3, int32_t dstYPitch, int32_t dstPlane2Pitch, int32_t dstPlane3Pitch,
                       int32_t mode, int32_t angle);

}  // namespace telva
