// Integer scalers from the region of one plane onto the region of another, with the corners aligned.
//
// The caller sees to it that each region lies inside its plane; nothing outside them is read or written.
// A kernel gives 1, or 0 with nothing written: for a null pointer, an empty region, a side of 2^19 or more,
// or a destination region 1 wide or high.
#pragma once

#include "yuv/plane.h"

namespace telva {

// ---- Bottom-up planes: `data` is the bottom row, yet `y` counts from the top. The last column and the last
// row are not interpolated. Where a pixel has an alpha, that is never interpolated either.

int ScaleBilinear8(const PlaneDesc* src, const PlaneDesc* dst);
int ScaleBilinear32(const PlaneDesc* src, const PlaneDesc* dst);
int ScaleNearest32(const PlaneDesc* src, const PlaneDesc* dst);

// Lays the source over the destination, whose last column and last row keep their alpha.
int ScaleBlendBilinear32(const PlaneDesc* src, const PlaneDesc* dst);
int ScaleBlend32(const PlaneDesc* src, const PlaneDesc* dst);

// The source is a mask of one byte a sample, whatever its `bitCount`. A value of 0 clears the whole pixel.
// Otherwise the bilinear kernel multiplies alpha by the mask, and the nearest one replaces it.
int ScaleMaskToAlphaBilinear(const PlaneDesc* src, const PlaneDesc* dst);
int ScaleMaskToAlphaNearest(const PlaneDesc* src, const PlaneDesc* dst);
int ScaleMaskToAlpha(const PlaneDesc* src, const PlaneDesc* dst);

// ---- Top-down 8-bit planes

// Chroma planes of 4:2:0 frames, with their regions in luma pixels.
int ScaleChromaBilinear420(const PlaneDesc* src, const PlaneDesc* dst);
int ScaleChromaNearest420(const PlaneDesc* src, const PlaneDesc* dst);

// The mean of the four samples at an output's own position and the next one each way.
int ScaleBoxAverage8(const PlaneDesc* src, const PlaneDesc* dst);

// Rounds positions instead of truncating them, and takes a destination 1 wide or high. Throws
// std::bad_alloc if there is no memory for its two tables.
int ScaleNearestTable8(const PlaneDesc* src, const PlaneDesc* dst);

// ---- The bilinear or the nearest kernel, by ScaleMode. Any other mode gives 0, cubic included.
// The two kernels of ScalePlane8ByMode differ in their row order.

int ScalePlane8ByMode(const PlaneDesc* src, const PlaneDesc* dst, int mode);
int ScaleImage32ByMode(const PlaneDesc* src, const PlaneDesc* dst, int mode);
int ScaleChroma420ByMode(const PlaneDesc* src, const PlaneDesc* dst, int mode);

}  // namespace telva
