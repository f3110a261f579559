/* Tone curves and white balance. All of them copy alpha. */
#ifndef TELVA_TONE_H
#define TELVA_TONE_H

#include "types.h"

/* Applies the forward gamma of BT.709, into the bottom-left corner of a `dst` at least as large. */
TELVA_API int GammaCorrect(DibHandle dst, DibHandle src);

/* The next two build one curve from the joint histogram of B, G and R, so the colours keep their balance.
 * They write the pixels as one run, whatever the width of `dst`, which must have at least as many. */

/* Equalises. The darkest level present is not pulled down to 0, and a flat gray becomes white. */
TELVA_API int HistEqualization(DibHandle dst, DibHandle src);

/* Stretches the range of levels to 0 to 255, ignoring those with at most 0.5 % of the commonest one's count.
 */
TELVA_API int HistogramStretch(DibHandle dst, DibHandle src);

/* Shifts each channel so that the colour `reference` (B, G, R, each clamped to 0 to 255) becomes gray. The
 * images must have one size. */
TELVA_API int WhiteBalance(DibHandle dst, DibHandle src, const int reference[3]);

/* If the bright, nearly neutral pixels show a cast, shifts each channel so that the mean colour becomes gray;
 * otherwise copies. The test for a cast takes byte 0 as red; the correction takes it as blue. The images must
 * have one size. */
TELVA_API int AutoWhiteBalance(DibHandle dst, DibHandle src);

#endif
