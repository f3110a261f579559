// The pixel primitives.
//
// A name ends in its pixel layout: C1 is one byte a pixel, C4 four, and AC4 four of which the last, alpha,
// is left alone. A step is the distance in bytes from one row to the next. Every function checks its
// arguments before it writes: null pointers, sizes below 1, and steps shorter than a row.
#pragma once

#include <cstdint>

#include "platform/ipp_types.h"

// ---- Start-up, status texts and scratch memory

// Chooses the kernels for this processor. Until then every function takes the slowest path.
IppStatus ippInit();

const char* ippGetStatusString(IppStatus status);

// An uninitialised image whose step is a multiple of 64, or null. Both functions release either kind.
uint8_t* ippiMalloc_8u_C1(int width, int height, int* step);
uint8_t* ippiMalloc_8u_C4(int width, int height, int* step);
void ippiFree(void* image);
void ippFree(void* image);

// ---- Copies

IppStatus ippiCopy_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);

// Both place the source `topBorder` rows and `leftBorder` columns into the destination, and fill the rest of
// `dstSize`: with the source's nearest pixel, or with `value`. A source that does not fit is a size error.
IppStatus ippiCopyReplicateBorder_8u_C4R(const uint8_t* src, int srcStep, IppiSize srcSize, uint8_t* dst,
                                         int dstStep, IppiSize dstSize, int topBorder, int leftBorder);
IppStatus ippiCopyConstBorder_8u_C4R(const uint8_t* src, int srcStep, IppiSize srcSize, uint8_t* dst,
                                     int dstStep, IppiSize dstSize, int topBorder, int leftBorder,
                                     const uint8_t value[4]);

// Works in place too. Reversing a side of one pixel is a size error.
IppStatus ippiMirror_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size,
                            IppiAxis axis);

// ---- Composition

// Despite its name it writes alpha too. The destination may be either source.
IppStatus ippiAlphaComp_8u_AC4R(const uint8_t* srcA, int stepA, const uint8_t* srcB, int stepB, uint8_t* dst,
                                int dstStep, IppiSize size, IppiAlphaType type);

// ---- Colour. The names give the order of bytes 0, 1 and 2. Those between pixels of one size work in place.

IppStatus ippiBGRToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);
IppStatus ippiHLSToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);
IppStatus ippiRGBToHSV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);
IppStatus ippiHSVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);
IppStatus ippiRGBToGray_8u_AC4C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);

// BT.601 in studio range, with the planes in the order Y, Cb, Cr. An odd last column or row is left out, with
// the warning ippStsDoubleSize. A side of 1 is a size error towards the planes, and that warning from them.
IppStatus ippiBGRToYCbCr420_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                      const int dstStep[3], IppiSize size);
IppStatus ippiYCbCr420ToBGR_8u_P3C4R(const uint8_t* const src[3], const int srcStep[3], uint8_t* dst,
                                     int dstStep, IppiSize size, uint8_t alpha);

// ---- Resize. Pixels are unit squares, and position x of the source lands on x * factor + shift.
// The one interpolation is IPPI_INTER_LINEAR, with or without IPPI_ANTIALIASING.

// The pixels whose centres lie under the scaled rectangle; ippStsNoOperation if there are none.
IppStatus ippiGetResizeRect(IppiRect srcRect, IppiRect* dstRect, double xFactor, double yFactor,
                            double xShift, double yShift, int interpolation);

// The work buffer for any factors under which `srcRect` covers `dstRect`.
IppStatus ippiResizeGetBufSize(IppiRect srcRect, IppiRect dstRect, int channels, int interpolation,
                               int* bytes);

// Fills `dstRect`, which the scaled source must cover.
IppStatus ippiResizeSqrPixel_8u_C4R(const uint8_t* src, IppiSize srcSize, int srcStep, IppiRect srcRect,
                                    uint8_t* dst, int dstStep, IppiRect dstRect, double xFactor,
                                    double yFactor, double xShift, double yShift, int interpolation,
                                    uint8_t* buffer);

// ---- Tone

// The forward gamma of BT.709.
IppStatus ippiGammaFwd_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);

IppStatus ippiMean_8u_AC4R(const uint8_t* src, int srcStep, IppiSize size, double mean[3]);

// ---- Filters of any radius r: the mask is 2r + 1 square and anchored at (r, r). They read r pixels around
// `size`, and do not work in place. The mean is rounded down.

IppStatus ippiFilterBox_8u_C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size,
                               IppiSize mask, IppiPoint anchor);
IppStatus ippiFilterBox_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size,
                               IppiSize mask, IppiPoint anchor);
IppStatus ippiFilterMedian_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size,
                                  IppiSize mask, IppiPoint anchor);

// ---- Filters and morphology that read one pixel around `size`. Each takes only its own 3-pixel mask. They
// work in place too, and then allocate a few rows.

IppStatus ippiFilterMedianHoriz_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       IppiSize size, IppiMaskSize mask);
IppStatus ippiFilterMedianVert_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      IppiSize size, IppiMaskSize mask);
IppStatus ippiFilterMedianCross_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                        IppiSize size, IppiMaskSize mask);
IppStatus ippiFilterGauss_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size,
                                 IppiMaskSize mask);
IppStatus ippiFilterSharpen_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);
IppStatus ippiDilate3x3_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);
IppStatus ippiDilate3x3_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);
// Makes all its passes or none.
IppStatus ippiDilate3x3_8u_C4IR(uint8_t* image, int step, IppiSize size, int passes);
IppStatus ippiErode3x3_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);
IppStatus ippiErode3x3_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);

// ---- Morphology that reads nothing beyond `size`, but repeats its edges. The mask is the full 3 x 3 square.

// Holds the work buffer for regions of one width.
struct IppiMorphAdvState;
IppStatus ippiMorphAdvInitAlloc_8u_C4R(IppiMorphAdvState** state, IppiSize size, const uint8_t* mask,
                                       IppiSize maskSize, IppiPoint anchor);
void ippiMorphAdvFree(IppiMorphAdvState* state);

IppStatus ippiMorphOpenBorder_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     IppiSize size, IppiBorderType border, const uint8_t* borderValue,
                                     IppiMorphAdvState* state);
IppStatus ippiMorphCloseBorder_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      IppiSize size, IppiBorderType border, const uint8_t* borderValue,
                                      IppiMorphAdvState* state);
IppStatus ippiMorphGradientBorder_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         IppiSize size, IppiBorderType border, const uint8_t* borderValue,
                                         IppiMorphAdvState* state);

// ---- Warps. The pixel in column i of row j lies at (i, j). The one interpolation is IPPI_INTER_LINEAR with
// IPPI_SMOOTH_EDGE: the edge of the drawn area is blended with the destination, and the rest is not written.
// None works in place.

// `coefficients` map the source onto the destination.
IppStatus ippiWarpAffine_8u_C4R(const uint8_t* src, IppiSize srcSize, int srcStep, IppiRect srcRect,
                                uint8_t* dst, int dstStep, IppiRect dstRect, const double coefficients[2][3],
                                int interpolation);

// Both draw what lies inside `srcQuad`. The affine mapping is that of the first three vertices.
IppStatus ippiWarpAffineQuad_8u_C4R(const uint8_t* src, IppiSize srcSize, int srcStep, IppiRect srcRect,
                                    const double srcQuad[4][2], uint8_t* dst, int dstStep, IppiRect dstRect,
                                    const double dstQuad[4][2], int interpolation);
IppStatus ippiWarpPerspectiveQuad_8u_C4R(const uint8_t* src, IppiSize srcSize, int srcStep, IppiRect srcRect,
                                         const double srcQuad[4][2], uint8_t* dst, int dstStep,
                                         IppiRect dstRect, const double dstQuad[4][2], int interpolation);

// (x, y) goes to (x cos + y sin + xShift, -x sin + y cos + yShift). The angle is in degrees, and exact at the
// multiples of 90.
IppStatus ippiRotate_8u_C4R(const uint8_t* src, IppiSize srcSize, int srcStep, IppiRect srcRect, uint8_t* dst,
                            int dstStep, IppiRect dstRect, double angle, double xShift, double yShift,
                            int interpolation);

// The least x and y, then the greatest, of where that rotation takes the four corner pixels.
IppStatus ippiGetRotateBound(IppiRect srcRect, double bound[2][2], double angle, double xShift,
                             double yShift);
