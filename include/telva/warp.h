/* Drawing one image into another through a mapping.
 *
 * The pixel in column i of memory row j lies at (i, j), so y grows upwards in the picture. Sampling is
 * bilinear, alpha included. The edge of the drawn area is blended with what the destination held, and the
 * rest of the destination stays. Nothing is written further than 2 pixels from the outline, and a picture
 * thinner than a pixel fades with its thickness. A picture that misses the destination is a success.
 *
 * A quadrangle is four vertices, each x then y. It fails unless it is finite and strictly convex. The whole
 * of a W x H source is (0, 0), (W, 0), (W, H), (0, H): counter-clockwise from its bottom-left corner. Its far
 * sides, x = W and y = H, are excluded, so a mirrored quadrangle lands one pixel aside. */
#ifndef TELVA_WARP_H
#define TELVA_WARP_H

#include "types.h"

/* Scales by sx and sy and turns clockwise by `angle` degrees, both about (W / 2, H / 2) of the SOURCE, then
 * moves dx to the right and dy DOWN. Degrees are converted with a pi of ten decimals. A scale of 0 fails. */
TELVA_API int ImageGeometry(DibHandle dst, DibHandle src, double angle, double dx, double dy, double sx,
                            double sy);

/* Draws the whole source on the parallelogram of the first three vertices. */
TELVA_API int ImageWarpAffineQuad(DibHandle dst, DibHandle src, const double dstQuad[4][2]);

/* Draws only what lies inside `srcQuad`, with its first three vertices on those of `dstQuad`. */
TELVA_API int ImageWarpAffineQuadEx(DibHandle dst, DibHandle src, const double dstQuad[4][2],
                                    const double srcQuad[4][2]);

/* Draws the whole source on the quadrangle, in perspective. Its failures are not logged. */
TELVA_API int ImageWarpPerspectQuad(DibHandle dst, DibHandle src, const double dstQuad[4][2]);

/* Fits each image, in its own proportions, into the middle of its half of `dst`. Both halves are tried, and
 * the result is 1 only if both were drawn. */
TELVA_API int HarfMergeImage(DibHandle dst, DibHandle left, DibHandle right);

#endif
