/* Resizing and turning YV12 frames.
 *
 * A frame is three planes of 8-bit samples, top row first: luma, and two chroma planes that are treated
 * alike. One PlaneDesc gives its geometry in luma pixels. For chroma each of the six numbers is halved and
 * rounded DOWN, so a frame 5 wide has chroma planes 2 wide.
 *
 * Both functions take the source FIRST and write no log. They give 0 with nothing written for a null
 * descriptor, or a destination region under 2 pixels wide or high. They also give 0 when a plane fails, but
 * the other planes are still processed. A plane fails if it is null, if it takes 2 GiB or more, or if its
 * source region is empty or reaches outside it; so a source region 1 wide or high fails for its chroma.
 * Where source and destination overlap, the samples written are unspecified. */
#ifndef TELVA_YV12_H
#define TELVA_YV12_H

#include "types.h"

/* A plane and a region of it. The functions below read neither `data`, `pitch` nor `bitCount`. */
typedef struct PlaneDesc {
  uint8_t* data;
  int32_t width;
  int32_t height;
  int32_t pitch; /* Bytes from the start of one row to the start of the next. */
  int32_t bitCount;
  int32_t x; /* The region's left column, top row, width and height. */
  int32_t y;
  int32_t w;
  int32_t h;
} PlaneDesc;

/* Scales the source region onto the destination region, which must lie inside its frame (else 0, with
 * nothing written). Nothing outside the two regions is read or written, and equal sizes copy exactly.
 *   mode 0, 2  bilinear, with no averaging when reducing
 *   mode 1     nearest. Unless `angle` is a multiple of 180, the picture is also shrunk by the ratio of the
 *              destination region's short side to its long one. It is not turned: it starts at the
 *              region's top left corner, and the rest of the region is left as it was.
 *   mode 3     cubic (Catmull-Rom)
 * Any other mode writes nothing and gives 1.
 *
 * A plane also fails if its source pitch is less than the plane's width, or its destination pitch less than
 * the region's x + w. The fourth plane has the geometry of luma; it is skipped, which is no failure, unless
 * both its pointers are set and both its pitches positive. */
TELVA_API int YUVImageResizeYV12(const PlaneDesc* src, const uint8_t* srcY, const uint8_t* srcPlane2,
                                 const uint8_t* srcPlane3, int32_t srcYPitch, int32_t srcPlane2Pitch,
                                 int32_t srcPlane3Pitch, const PlaneDesc* dst, uint8_t* dstY,
                                 uint8_t* dstPlane2, uint8_t* dstPlane3, int32_t dstYPitch,
                                 int32_t dstPlane2Pitch, int32_t dstPlane3Pitch, int32_t mode, int32_t angle,
                                 const uint8_t* srcPlane4, int32_t srcPlane4Pitch, uint8_t* dstPlane4,
                                 int32_t dstPlane4Pitch);

/* Turns the source region counter-clockwise by an `angle` of exactly 90 or 270. Any other angle writes
 * nothing and gives 1. Samples move unchanged, whatever the `mode`.
 *
 * The six pitches are NOT read: every plane must be packed, its rows as far apart as it is wide.
 *
 * The destination region is only checked for its size, and the picture goes into the whole frame: against
 * the bottom left corner at 90, against the top right one at 270. What does not fit is cut off, and what
 * it does not cover is left as it was. */
TELVA_API int YUVImageRotateYV12(const PlaneDesc* src, const uint8_t* srcY, const uint8_t* srcPlane2,
                                 const uint8_t* srcPlane3, int32_t srcYPitch, int32_t srcPlane2Pitch,
                                 int32_t srcPlane3Pitch, const PlaneDesc* dst, uint8_t* dstY,
                                 uint8_t* dstPlane2, uint8_t* dstPlane3, int32_t dstYPitch,
                                 int32_t dstPlane2Pitch, int32_t dstPlane3Pitch, int32_t mode, int32_t angle);

#endif
