/* Neighbourhood filters, morphology and the outline frame. Alpha is treated like a colour unless a function
 * says otherwise. The time of a call grows with its number of passes. A radius costs time and memory only
 * through the canvas, which is padded by it on every side. */
#ifndef TELVA_FILTERS_H
#define TELVA_FILTERS_H

#include "types.h"

/* Smooths `src`, whose edge pixels are taken to repeat outwards.
 *   kind 0  box mean of radius n, rounded down
 *   kind 1  median of the square of radius n; also every kind not listed
 *   kind 2  n passes of the median of 3 pixels side by side
 *   kind 3  n passes of the median of 3 pixels one above the other
 *   kind 4  n passes of the median of a cross of 5 pixels; alpha is copied
 *   kind 5  n passes of a 3 x 3 Gaussian
 * For kinds 0 and 1, `dst` must be no larger than `src`, and gets its bottom-left corner. For the others it
 * must be no smaller, and gets the result in that corner; kind 4 makes the rest opaque black. In every pass,
 * what lies beyond the edge is the source's own edge, not that of the pass before. */
TELVA_API int SmoothImage(DibHandle dst, DibHandle src, int kind, int n);

/* n passes of twice the pixel less the mean of its eight neighbours. Sizes and edges as for kind 5. */
TELVA_API int FilterSharpen(DibHandle dst, DibHandle src, int n);

/* Both replace the image of `dst` by `src` grown by r on every side and box-blurred with radius r, fading
 * to transparent black. BlurImage repeats the edge pixels into the margin first; BlurImageEx leaves it
 * transparent. A failure after the checks, a negative r among them, loses the old image of `dst` unless that
 * is also the source. */
TELVA_API int BlurImage(DibHandle dst, DibHandle src, int r);
TELVA_API int BlurImageEx(DibHandle dst, DibHandle src, int r);

/* Replaces the image of `dst` by `src` grown by n on every side, after n passes of the 3 x 3 maximum. The
 * outermost ring of pixels stays zero, so a shape spreads only n - 1 pixels beyond the source. With n = 0 the
 * source is copied; a `dst` that has an image keeps it, and must be a 32-bit one at least as large. */
TELVA_API int DilateImage(DibHandle dst, DibHandle src, int n);

/* n passes of the 3 x 3 maximum in place. The outer ring is read but never changed, so a side below 3
 * fails. An n of 0 or less succeeds and does nothing. */
TELVA_API int DilateImageI(DibHandle image, int n);

/* n passes of the 3 x 3 minimum inside the outer ring; n = 0 copies. The OLD ring of `dst` takes part: it is
 * the neighbour in every second pass, and it remains after an odd n, while an even n brings the source's
 * ring. For the usual erosion, start with a copy of the source in `dst`, or pass one handle twice. `dst` may
 * be larger than `src` only for an n below 2. */
TELVA_API int ErodeImage(DibHandle dst, DibHandle src, int n);

/* One 3 x 3 operation inside the outer ring, between images of one size. The ring of `dst` is kept.
 *   op 0  opening     op 1  closing     (neither reads the source's ring)
 *   op 2  gradient, which does not read it either; all of `dst`, ring included, gets the source's alpha
 *   op 3  dilation    op 4  erosion     (both keep the alpha of `dst`) */
TELVA_API int MorphImage(DibHandle dst, DibHandle src, int op);

/* Replaces the image of `dst` by a layer f pixels larger than `src` on every side, to lie under it: the area
 * whose alpha is above 50, grown by f, rounded and softened, in the one colour B, G, R, A of `color`. The
 * layer holds none of the source's pixels, except that f = 0 gives a plain copy. Nothing is drawn for a shape
 * that fills less than 1/255 of a square with the side 2f + 1, such as a single pixel at f = 8. */
TELVA_API int MakeImageFrame(DibHandle dst, DibHandle src, const int color[4], int f);

#endif
