/* Resizing, turning, cropping and mirroring. */
#ifndef TELVA_GEOMETRY_H
#define TELVA_GEOMETRY_H

#include "types.h"

/* A new image turned clockwise by `angle` degrees. A multiple of 90 moves every pixel exactly. Any other
 * angle is sampled bilinearly onto the rounded extent of the turned corner pixels' centres, with transparent
 * black in the corners; a side of 0 fails, as does an angle that is not finite. */
TELVA_API DibHandle ippRotate(DibHandle src, double angle);

/* Scales `src` into `dst`: here the source comes FIRST. The filter is linear, widened to an average when
 * reducing, and treats alpha like a colour.
 *   mode 0  stretches over the whole destination. A failed argument check is logged.
 *   mode 1  keeps the proportions and centres the picture; the bars beside it are not touched. The fitted
 *           size is truncated, so it can fall one pixel short of the destination, and a side of 0 fails.
 * Any other mode fails. */
TELVA_API int ippResize(DibHandle src, DibHandle dst, int mode);

/* A new image scaled by two positive factors with the filter of ippResize. Sizes round to the nearest
 * pixel, halves upwards; a side of 0 fails. */
TELVA_API DibHandle ippResizeScale(DibHandle src, double xFactor, double yFactor);

/* A new image of a rectangle whose corner (x, y) counts from the BOTTOM left. A width or height below 1 is a
 * logged failure, and a rectangle that is not wholly inside the source a quiet one. */
TELVA_API DibHandle ippCropRect(DibHandle src, int x, int y, int width, int height);

/* A new mirrored image. Mode 0 exchanges left and right, mode 2 makes a half turn, and any other mode
 * exchanges top and bottom. Reversing a side of one pixel fails. Nothing is logged. */
TELVA_API DibHandle ippMirror(DibHandle src, int mode);

/* The same into an image of the source's size. */
TELVA_API int ippMirrorEx(DibHandle dst, DibHandle src, int mode);

#endif
