#include "yuv/plane_kernels.h"

namespace telva {
namespace {

using PlaneKernel = int(const PlaneDesc* src, const PlaneDesc* dst);

// There is no cubic kernel. ResizePlaneCubic is no stand-in: it would take each byte of a pixel for a sample.
int ScaleByMode(const PlaneDesc* src, const PlaneDesc* dst, int mode, PlaneKernel bilinear,
                PlaneKernel nearest) {
  if (IsLinearMode(mode)) return bilinear(src, dst);
  return mode == kModeNearest ? nearest(src, dst) : 0;
}

}  // namespace

int ScalePlane8ByMode(const PlaneDesc* src, const PlaneDesc* dst, int mode) {
  return ScaleByMode(src, dst, mode, ScaleBilinear8, ScaleNearestTable8);
}

int ScaleImage32ByMode(const PlaneDesc* src, const PlaneDesc* dst, int mode) {
  return ScaleByMode(src, dst, mode, ScaleBilinear32, ScaleNearest32);
}

int ScaleChroma420ByMode(const PlaneDesc* src, const PlaneDesc* dst, int mode) {
  return ScaleByMode(src, dst, mode, ScaleChromaBilinear420, ScaleChromaNearest420);
}

}  // namespace telva
