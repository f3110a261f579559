/* Direct edits. None of them logs. Given a null pointer, each does nothing, and any result is 0. */
#ifndef TELVA_EDITS_H
#define TELVA_EDITS_H

#include "types.h"

/* Sets byte 3 of every pixel of a raw bitmap. Does nothing unless the header says 32 bits, a positive width
 * and height (so not top-down), and less than 2 GiB in all. */
TELVA_API void DIChangeAlphaWithValue(uint8_t* bits, const BITMAPINFOHEADER* header, uint8_t alpha);

/* Makes each pixel of `dst` opaque black where the alpha of `src` is 0. Does nothing unless both have 32
 * bits and `src` is at least as wide and as tall. Pixels are paired in memory order, as one run, so the rows
 * of a wider source do not line up with those of `dst`. */
TELVA_API void DIMakeBlackOnTransPixel(DibHandle dst, DibHandle src);

/* As DibSetContent, except that a handle without an image first gets one of 1 x 1, which it keeps if the
 * content is refused. */
TELVA_API int DIChangeContent(DibHandle h, int width, int height, void* pixels);

/* Replaces the image, if any, with one transparent black pixel of 32 bits. */
TELVA_API int DIReset(DibHandle h);

#endif
