// Resizing all the planes of a frame. One that fails does not stop the others.
#include "yuv/resize_frame.h"

#include "yuv/resize_plane.h"

using namespace telva;

namespace {

// A luma region inside its plane stays inside when both are halved.
bool CanResize(const PlaneDesc* src, const PlaneDesc* dst) {
  // AreFrames has to come first, as the rest dereferences `dst`. As an example of the halving, x =
  // 3 and w = 4 in a plane 7 wide become 1 + 2 = 3, exactly the halved width.
  return AreFrames(src, dst) && LiesWithin(RegionOf(*dst), ExtentOf(*dst));
}

// Captures by value, because the lambda outlives this function's parameters.
auto ResizerFor(int mode, int angle) {
  return [=](const PlaneDesc& s, const PlaneDesc& d) { return ResizePlaneByMode(&s, &d, mode, angle); };
}

}  // namespace

// The two descriptors supply the sizes and regions, while the data pointer and pitch of every
// plane come from the separate arguments. Planes 2 and 3 are chroma planes of half the size each
// way; plane 4 is as large as the luma plane.
int YUVImageResizeYV12(const PlaneDesc* src, const uint8_t* srcY, const uint8_t* srcPlane2,
                       const uint8_t* srcPlane3, int32_t srcYPitch, int32_t srcPlane2Pitch,
                       int32_t srcPlane3Pitch, const PlaneDesc* dst, uint8_t* dstY, uint8_t* dstPlane2,
                       uint8_t* dstPlane3, int32_t dstYPitch, int32_t dstPlane2Pitch, int32_t dstPlane3Pitch,
                       int32_t mode, int32_t angle, const uint8_t* srcPlane4, int32_t srcPlane4Pitch,
                       uint8_t* dstPlane4, int32_t dstPlane4Pitch) {
  if (!CanResize(src, dst)) return 0;
  // An unknown mode counts as success although nothing is written, so a result of 1 does not prove
  // that the destination was filled.
  if (!IsKnownMode(mode)) return 1;

  const auto resize = ResizerFor(mode, angle);
  // The results are joined with &= rather than &&, which would skip the remaining planes after a
  // failure. This relies on success being exactly 1: a result of 2 would turn `done` into 0.
  int done = resize(FullPlane(*src, srcY, srcYPitch), FullPlane(*dst, dstY, dstYPitch));
  // The fourth plane is optional. Unless both pointers and two positive pitches are given, it is
  // left out and has no effect on the result.
  if (srcPlane4 && srcPlane4Pitch > 0 && dstPlane4 && dstPlane4Pitch > 0) {
    done &= resize(FullPlane(*src, srcPlane4, srcPlane4Pitch), FullPlane(*dst, dstPlane4, dstPlane4Pitch));
  }
  // ChromaPlane halves the sizes and the region but takes the pitch as given, so the caller passes
  // the chroma plane's own pitch in bytes.
  done &= resize(ChromaPlane(*src, srcPlane3, srcPlane3Pitch), ChromaPlane(*dst, dstPlane3, dstPlane3Pitch));
  done &= resize(ChromaPlane(*src, srcPlane2, srcPlane2Pitch), ChromaPlane(*dst, dstPlane2, dstPlane2Pitch));
  return done;
}

int telva::ResizeYV12Planes(const PlaneDesc* src, const uint8_t* /*srcY*/, const uint8_t* srcPlane2,
                            const uint8_t* srcPlane3, int32_t /*srcYPitch*/, int32_t srcPlane2Pitch,
                            int32_t srcPlane3Pitch, const PlaneDesc* dst, uint8_t* /*dstY*/,
                            uint8_t* dstPlane2, uint8_t* dstPlane3, int32_t /*dstYPitch*/,
                            int32_t dstPlane2Pitch, int32_t dstPlane3Pitch, int32_t mode) {
  if (!CanResize(src, dst)) return 0;

  // There is no check for unknown modes here: modes 0 and 2 are linear, and any other value, cubic
  // included, is treated as nearest.
  const auto resize = [&](const PlaneDesc& s, const PlaneDesc& d) {
    return ResizePlane(s, d, LinearOrNearest(mode));
  };
  // Luma is taken from the descriptors' own data and pitch, which is why the luma arguments are
  // unnamed. They must therefore be filled in, unlike for YUVImageResizeYV12.
  int done = resize(*src, *dst);
  done &= resize(ChromaPlane(*src, srcPlane3, srcPlane3Pitch), ChromaPlane(*dst, dstPlane3, dstPlane3Pitch));
  done &= resize(ChromaPlane(*src, srcPlane2, srcPlane2Pitch), ChromaPlane(*dst, dstPlane2, dstPlane2Pitch));
  return done;
}

int telva::ResizeFourPlanes(const PlaneDesc* src, const uint8_t* srcPlane1, const uint8_t* srcPlane2,
                            const uint8_t* srcPlane3, const uint8_t* srcPlane4, int32_t srcPlane1Pitch,
                            int32_t srcPlane2Pitch, int32_t srcPlane3Pitch, int32_t srcPlane4Pitch,
                            const PlaneDesc* dst, uint8_t* dstPlane1, uint8_t* dstPlane2, uint8_t* dstPlane3,
                            uint8_t* dstPlane4, int32_t dstPlane1Pitch, int32_t dstPlane2Pitch,
                            int32_t dstPlane3Pitch, int32_t dstPlane4Pitch, int32_t mode) {
  if (!CanResize(src, dst)) return 0;
  if (!IsKnownMode(mode)) return 1;

  const auto resize = ResizerFor(mode, 0);
  // All four planes have the full size, so nothing is halved. The fourth is not optional here: it
  // is handed to the resizer whatever its pointer and pitch, and its result counts.
  int done = resize(FullPlane(*src, srcPlane1, srcPlane1Pitch), FullPlane(*dst, dstPlane1, dstPlane1Pitch));
  done &= resize(FullPlane(*src, srcPlane2, srcPlane2Pitch), FullPlane(*dst, dstPlane2, dstPlane2Pitch));
  done &= resize(FullPlane(*src, srcPlane4, srcPlane4Pitch), FullPlane(*dst, dstPlane4, dstPlane4Pitch));
  done &= resize(FullPlane(*src, srcPlane3, srcPlane3Pitch), FullPlane(*dst, dstPlane3, dstPlane3Pitch));
  return done;
}

int telva::FitYV12ForRotation(const PlaneDesc* src, const uint8_t* /*srcY*/, const uint8_t* srcPlane2,
                              const uint8_t* srcPlane3, int32_t /*srcYPitch*/, int32_t srcPlane2Pitch,
                              int32_t srcPlane3Pitch, const PlaneDesc* dst, uint8_t* /*dstY*/,
                              uint8_t* dstPlane2, uint8_t* dstPlane3, int32_t /*dstYPitch*/,
                              int32_t dstPlane2Pitch, int32_t dstPlane3Pitch, int32_t /*mode*/,
                              int32_t angle) {
  if (!CanResize(src, dst)) return 0;

  // Worked out once, from the full-size destination, and used for all three planes. A factor taken
  // from each halved region could differ through rounding and shift the colours against the luma.
  // It has to follow CanResize, which rules out a null `dst`.
  const double fit = FitFactorForAngle(dst, angle);
  const auto resize = [&](const PlaneDesc& s, const PlaneDesc& d) {
    return ResizePlaneAboutCentre(s, d, fit);
  };
  // As in ResizeYV12Planes, luma comes from the descriptors themselves. The mode argument has no
  // influence.
  int done = resize(*src, *dst);
  done &= resize(ChromaPlane(*src, srcPlane3, srcPlane3Pitch), ChromaPlane(*dst, dstPlane3, dstPlane3Pitch));
  done &= resize(ChromaPlane(*src, srcPlane2, srcPlane2Pitch), ChromaPlane(*dst, dstPlane2, dstPlane2Pitch));
  return done;
}
