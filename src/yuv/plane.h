// What the frame operations do with plane descriptors.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "platform/ipp_types.h"
#include "telva/yv12.h"

static_assert(sizeof(PlaneDesc) == 40 && alignof(PlaneDesc) == 8);
static_assert(offsetof(PlaneDesc, data) == 0 && offsetof(PlaneDesc, width) == 8 &&
              offsetof(PlaneDesc, height) == 12 && offsetof(PlaneDesc, pitch) == 16 &&
              offsetof(PlaneDesc, bitCount) == 20 && offsetof(PlaneDesc, x) == 24 &&
              offsetof(PlaneDesc, y) == 28 && offsetof(PlaneDesc, w) == 32 && offsetof(PlaneDesc, h) == 36);

namespace telva {

enum ScaleMode : int { kModeDefault = 0, kModeNearest = 1, kModeLinear = 2, kModeCubic = 3 };

constexpr bool IsKnownMode(int mode) { return mode >= kModeDefault && mode <= kModeCubic; }
constexpr bool IsLinearMode(int mode) { return mode == kModeDefault || mode == kModeLinear; }
constexpr int LinearOrNearest(int mode) { return IsLinearMode(mode) ? IPPI_INTER_LINEAR : IPPI_INTER_NN; }

constexpr IppiSize ExtentOf(const PlaneDesc& plane) { return {plane.width, plane.height}; }
constexpr IppiRect RegionOf(const PlaneDesc& plane) { return {plane.x, plane.y, plane.w, plane.h}; }

// Both descriptors are there, and the destination region is large enough to have a chroma sample.
constexpr bool AreFrames(const PlaneDesc* src, const PlaneDesc* dst) {
  return src && dst && dst->w >= 2 && dst->h >= 2;
}

// One record serves sources and destinations, so it cannot say that a source is only read.
constexpr PlaneDesc FullPlane(PlaneDesc frame, const uint8_t* data, int pitch) {
  frame.data = const_cast<uint8_t*>(data);
  frame.pitch = pitch;
  return frame;
}

constexpr PlaneDesc ChromaPlane(PlaneDesc frame, const uint8_t* data, int pitch) {
  for (int32_t* value : {&frame.width, &frame.height, &frame.x, &frame.y, &frame.w, &frame.h}) *value /= 2;
  return FullPlane(frame, data, pitch);
}

}  // namespace telva
