/*
 * Turns a planar frame by 90 or 270 degrees, plane by plane through DibScale. The planes are taken
 * as packed, so rows follow each other at the frame's width for luma and half of it for chroma,
 * whatever pitches are passed. Any other angle returns 1 and writes nothing, but only after both
 * descriptors have passed their check.
 */
#include "platform/dibscale.h"
#include "yuv/plane.h"

using namespace telva;

namespace {

constexpr int kLeftTurn = 90;
constexpr int kRightTurn = 270;

// The turn is about the source's corner, and the shift brings the picture back into the destination.
int TurnPlane(const PlaneDesc& s, const PlaneDesc& d, int angle, int interpolation) {
  // A destination of 480x640 gets a shift of (0, 640) at 90 degrees and of (480, 0) at 270. The
  // size is that of the plane itself, so chroma gets a shift of its own.
  const IppiPoint shift = angle == kLeftTurn ? IppiPoint{0, d.height} : IppiPoint{d.width, 0};
  return DibScaleRotate(s.data, ExtentOf(s), s.pitch, RegionOf(s), d.data, d.pitch, WholeOf(ExtentOf(d)),
                        angle, shift.x, shift.y, interpolation) == 0;
}

PlaneDesc PackedLuma(const PlaneDesc* frame, const uint8_t* data) {
  return FullPlane(*frame, data, frame->width);
}

// The halving truncates, so a frame 641 wide has a chroma pitch of 320.
PlaneDesc PackedChroma(const PlaneDesc* frame, const uint8_t* data) {
  return ChromaPlane(*frame, data, frame->width / 2);
}

}  // namespace

int YUVImageRotateYV12(const PlaneDesc* src, const uint8_t* srcY, const uint8_t* srcPlane2,
                       const uint8_t* srcPlane3, int32_t /*srcYPitch*/, int32_t /*srcPlane2Pitch*/,
                       int32_t /*srcPlane3Pitch*/, const PlaneDesc* dst, uint8_t* dstY, uint8_t* dstPlane2,
                       uint8_t* dstPlane3, int32_t /*dstYPitch*/, int32_t /*dstPlane2Pitch*/,
                       int32_t /*dstPlane3Pitch*/, int32_t mode, int32_t angle) {
  if (!AreFrames(src, dst)) return 0;
  if (angle != kLeftTurn && angle != kRightTurn) return 1;

  const int interpolation = LinearOrNearest(mode);
  int done = TurnPlane(PackedLuma(src, srcY), PackedLuma(dst, dstY), angle, interpolation);
  // `&=` does not short-circuit: the remaining planes are still turned after one fails, and the
  // result is 1 only if all three succeeded.
  done &= TurnPlane(PackedChroma(src, srcPlane3), PackedChroma(dst, dstPlane3), angle, interpolation);
  done &= TurnPlane(PackedChroma(src, srcPlane2), PackedChroma(dst, dstPlane2), angle, interpolation);
  return done;
}
