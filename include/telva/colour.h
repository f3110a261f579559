/* Colour spaces and depths. The conversions differ in which byte they take as red; each says which. */
#ifndef TELVA_COLOUR_H
#define TELVA_COLOUR_H

#include "types.h"

/* The next four convert the whole source into the bottom-left corner of `dst`, which must be at least as
 * wide and as tall. A hue of 0 to 360 degrees, and each other value of 0 to 1, is stored as 0 to 255. */

/* Takes byte 2 as red and writes H, L, S into bytes 0, 1, 2. The alpha of `dst` stays. */
TELVA_API int RGBToHLS(DibHandle dst, DibHandle src);

/* Writes red into byte 0, so the round trip from RGBToHLS swaps bytes 0 and 2. The alpha of `dst` stays. */
TELVA_API int HLSToRGB(DibHandle dst, DibHandle src);

/* Takes byte 0 as red and writes H, S, V into bytes 0, 1, 2. All of `dst` becomes opaque, and black
 * where the source does not reach. */
TELVA_API int RGBToHSV(DibHandle dst, DibHandle src);

/* Writes red into byte 0, and so undoes RGBToHSV. It too leaves `dst` opaque and the rest of it black. */
TELVA_API int HSVToRGB(DibHandle dst, DibHandle src);

/* A new opaque image of the gray values 0.299 x byte 0 + 0.587 x byte 1 + 0.114 x byte 2. */
TELVA_API DibHandle RGBToGray(DibHandle src);

/* The same gray values from w x h packed 32-bit pixels into w x h packed bytes, in the same row order. */
TELVA_API int RGB32ToGrayEx(uint8_t* gray, const uint8_t* bgra, int w, int h);

#endif
