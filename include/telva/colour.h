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

/* The next four convert between pixels, with red in byte 2, and planar YCbCr 4:2:0 (BT.601, studio range).
 * The planes begin with the picture's TOP row, and must not overlap the pixels. U (Cb) and V (Cr) have one
 * sample for each block of 2 x 2 pixels, so the last column of an odd width and the bottom row of an odd
 * height are left out, of Y too. Steps are in bytes: a negative one fails quietly, and one shorter than the
 * converted part of a row is a logged failure. */

/* Alpha is ignored. A picture below 2 x 2 fails. */
TELVA_API int RGBToYUV420(uint8_t* pY, int yStep, uint8_t* pU, int uStep, uint8_t* pV, int vStep,
                          DibHandle src);

/* The same from a raw bitmap, which must have 32 bits and lie bottom row first: a negative height fails. */
TELVA_API int RGBToYUV420Ex(uint8_t* pY, int yStep, uint8_t* pU, int uStep, uint8_t* pV, int vStep,
                            const BITMAPINFOHEADER* header, const uint8_t* bits);

/* `dst` gives the size. Converted pixels are opaque, and those left out stay as they were. */
TELVA_API int YUV420ToRGB(DibHandle dst, const uint8_t* pY, int yStep, const uint8_t* pU, int uStep,
                          const uint8_t* pV, int vStep);

/* The same, but the pixels left out become opaque black. */
TELVA_API int YUV420ToARGB(DibHandle dst, const uint8_t* pY, int yStep, const uint8_t* pU, int uStep,
                           const uint8_t* pV, int vStep);

/* A new 32-bit image from one of 1, 4, 8, 24 or 32 bits; only the last keeps an alpha, the others become
 * opaque. The width is cut down to a multiple of 4, so up to three columns are lost on the right, and a
 * source narrower than 4 fails. Nothing is logged. */
TELVA_API DibHandle ConvertImgTo32B(DibHandle src);

#endif
