/* TelvaRaster: image processing through 53 C functions. This header brings in all of them.
 *
 * Unless a function says otherwise:
 *  - Images are DibCore handles of 32 bits a pixel: bytes B, G, R, A, bottom row first.
 *  - The destination comes first and the source second, and one handle may be both.
 *  - An int result is 1 for success and 0 for failure. A returned handle is new and the caller's, to be
 *    released with DibDestroy, or null on failure.
 *  - A null pointer, a handle without a 32-bit image, a negative count or sizes that do not go together
 *    fail quietly and change nothing. Most later failures also write a line to the log.
 *  - A pixel block of 2 GiB or more is refused, and running out of memory is an ordinary failure.
 *  - Calls keep no state, and may run on any threads as long as none writes an image that another uses. */
#ifndef TELVA_RASTER_H
#define TELVA_RASTER_H

#include "DibCore.h"
#include "telva/colour.h"
#include "telva/compose.h"
#include "telva/edits.h"
#include "telva/exif.h"
#include "telva/files.h"
#include "telva/filters.h"
#include "telva/geometry.h"
#include "telva/tone.h"
#include "telva/warp.h"
#include "telva/yv12.h"

#endif
