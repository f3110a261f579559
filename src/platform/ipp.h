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

// ---- Colour. The names give the order of bytes 0, 1 and 2. Those between pixels of one size work in place.

IppStatus ippiBGRToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);
IppStatus ippiHLSToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);
IppStatus ippiRGBToHSV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);
IppStatus ippiHSVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);
IppStatus ippiRGBToGray_8u_AC4C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size);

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
