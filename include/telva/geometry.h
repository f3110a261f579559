/* Resizing, turning, cropping and mirroring. */
#ifndef TELVA_GEOMETRY_H
#define TELVA_GEOMETRY_H

#include "types.h"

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

#endif
