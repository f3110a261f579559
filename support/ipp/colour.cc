/*
 * Converts four-channel 8-bit images between BGR or RGB and HLS or HSV, and to gray. Each function
 * hands its images and a row kernel from the active set to MapRows and returns that status.
 */
#include "ipp/kernels.h"
#include "platform/ipp.h"

using namespace telva::ipp;

IppStatus ippiBGRToHLS_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size) {
  return MapRows({{src, srcStep}, size}, {dst, dstStep}, kC4, Active().colour.bgrToHls);
}

IppStatus ippiHLSToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size) {
  return MapRows({{src, srcStep}, size}, {dst, dstStep}, kC4, Active().colour.hlsToRgb);
}

IppStatus ippiRGBToHSV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size) {
  return MapRows({{src, srcStep}, size}, {dst, dstStep}, kC4, Active().colour.rgbToHsv);
}

IppStatus ippiHSVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size) {
  return MapRows({{src, srcStep}, size}, {dst, dstStep}, kC4, Active().colour.hsvToRgb);
}

IppStatus ippiRGBToGray_8u_AC4C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size) {
  // The source still has four channels; kC1 is the channel count of the destination.
  return MapRows({{src, srcStep}, size}, {dst, dstStep}, kC1, Active().colour.rgbToGray);
}
