// The records and codes of the pixel primitives. DibScale takes the same records.
#pragma once

#include <climits>
#include <cstdint>

struct IppiPoint {
  int x;
  int y;
};

struct IppiSize {
  int width;
  int height;

  bool operator==(const IppiSize&) const = default;
};

struct IppiRect {
  int x;
  int y;
  int width;
  int height;
};

// Negative is an error, after which nothing has been written. Positive is a warning.
enum IppStatus : int {
  ippStsUnknownStatusCodeErr = -216,
  ippStsQuadErr = -58,
  ippStsCoeffErr = -56,
  ippStsAlphaTypeErr = -50,
  ippStsMaskSizeErr = -33,
  ippStsResizeFactorErr = -23,
  ippStsInterpolationErr = -22,
  ippStsMirrorFlipErr = -21,
  ippStsStepErr = -14,
  ippStsNullPtrErr = -8,
  ippStsSizeErr = -6,
  ippStsBadArgErr = -5,
  ippStsNoMemErr = -4,
  ippStsErr = -2,
  ippStsNoErr = 0,
  ippStsNoOperation = 1,
  ippStsAffineQuadChanged = 28,
  ippStsWrongIntersectQuad = 30,
  ippStsDoubleSize = 35,
};

constexpr bool Failed(IppStatus status) { return status < ippStsNoErr; }

// Width, then height, as decimal digits.
enum IppiMaskSize : int { ippMskSize1x3 = 13, ippMskSize3x1 = 31, ippMskSize3x3 = 33 };

// How many pixels a mask reaches to each side, and up and down.
constexpr IppiSize ReachOf(IppiMaskSize mask) { return {mask / 10 / 2, mask % 10 / 2}; }

// The axis of a mirror: the horizontal one reverses the order of the rows.
enum IppiAxis : int { ippAxsHorizontal = 0, ippAxsVertical = 1, ippAxsBoth = 2 };

// The Porter-Duff operators. The first six multiply each colour by its alpha; the others take that as done.
enum IppiAlphaType : int {
  ippAlphaOver,
  ippAlphaIn,
  ippAlphaOut,
  ippAlphaATop,
  ippAlphaXor,
  ippAlphaPlus,
  ippAlphaOverPremul,
  ippAlphaInPremul,
  ippAlphaOutPremul,
  ippAlphaATopPremul,
  ippAlphaXorPremul,
  ippAlphaPlusPremul,
};

enum IppiBorderType : int { ippBorderRepl = 1 };

constexpr int IPPI_INTER_NN = 1;
constexpr int IPPI_INTER_LINEAR = 2;
constexpr int IPPI_INTER_CUBIC = 4;
constexpr int IPPI_ANTIALIASING = 0x20000000;
constexpr int IPPI_SMOOTH_EDGE = INT_MIN;  // 0x80000000

constexpr IppiRect WholeOf(IppiSize size) { return {0, 0, size.width, size.height}; }
constexpr IppiSize SizeOf(IppiRect rect) { return {rect.width, rect.height}; }

// Also true of an empty rectangle whose corner is in the image.
constexpr bool LiesWithin(IppiRect rect, IppiSize size) {
  return rect.x >= 0 && rect.y >= 0 && int64_t{rect.x} + rect.width <= size.width &&
         int64_t{rect.y} + rect.height <= size.height;
}
