/* Placing one image on another. Positions count from the TOP-left corner of the picture as displayed. */
#ifndef TELVA_COMPOSE_H
#define TELVA_COMPOSE_H

#include "types.h"

/* ImageAlphaCompEx with type 0: the overlay over the background. */
TELVA_API int ImageAlphaComp(DibHandle background, DibHandle overlay, int x, int y);

/* Composes the overlay, its top-left corner at (x, y), into the background. Only pixels that both cover are
 * written; an overlay wholly outside is a logged failure. With O and B for the overlay's and the background's
 * pixel, and o and b for their alphas from 0 to 1, all four bytes become, to within 1 and at most 255:
 *   0, 6   Over  O + (1 - o) B          3, 9   ATop  b O + (1 - o) B
 *   1, 7   In    o B                    4, 10  Xor   (1 - b) O + (1 - o) B
 *   2, 8   Out   (1 - o) B              5, 11  Plus  O + B
 * So under In and Out the overlay is only a mask. Types 0 to 5 first multiply each colour by its own alpha,
 * and types 6 to 11 take that as done: the result is always premultiplied. Any other type fails. */
TELVA_API int ImageAlphaCompEx(DibHandle background, DibHandle overlay, int x, int y, int alphaType);

/* Copies `src` to column `left` and row `top` of `dst`, and repeats its edge pixels outwards. Only the
 * BOTTOM-left `width` x `height` pixels of `dst` are written, where -1 stands for the whole side; `top` still
 * counts from the top of all of `dst`. A source that does not lie wholly in that part is a logged failure. */
TELVA_API int MakeBorder(DibHandle dst, DibHandle src, int width, int height, int top, int left);

#endif
