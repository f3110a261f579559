// DibScale, which resizes and turns one plane of 8-bit samples. Sample i spans positions i to i + 1, and
// positions in the source count from the corner of `srcRoi`, outside which nothing is read.
//
// Each function gives 0 for success. It gives a negative IppStatus and writes nothing for a null pointer, a
// step shorter than a row, an empty region, a source region outside its plane, a plane of 2 GiB or more, a
// number that is not finite, a factor that is not positive, an unknown interpolation, or lack of memory.
#pragma once

#include <cstdint>

#include "platform/ipp_types.h"

extern "C" {

// The scaled image starts at `pDst`. Its sides are rounded to whole samples and cut to `dstRoiSize`; what it
// does not cover is left alone. The interpolation is IPPI_INTER_NN, IPPI_INTER_LINEAR or IPPI_INTER_CUBIC.
int DibScaleResize(const uint8_t* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, uint8_t* pDst,
                   int dstStep, IppiSize dstRoiSize, double xFactor, double yFactor, int interpolation);

// The same, but the middle of `srcRoi` lands `centre1` DOWN and `centre2` ACROSS from `pDst`.
int DibScaleResizeCenter(const uint8_t* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, uint8_t* pDst,
                         int dstStep, IppiSize dstRoiSize, double xFactor, double yFactor, double centre1,
                         double centre2, int interpolation);

// Turns by `angle` degrees, counter-clockwise when the first row is on top: (x, y) lands on
// (x cos + y sin + xShift, -x sin + y cos + yShift), counted from `pDst`. Only samples of `dstRoi` whose
// centres it covers are written. The interpolation is IPPI_INTER_NN or IPPI_INTER_LINEAR.
int DibScaleRotate(const uint8_t* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, uint8_t* pDst,
                   int dstStep, IppiRect dstRoi, double angle, double xShift, double yShift,
                   int interpolation);
}
