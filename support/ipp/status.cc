/*
 * Turns a status into a fixed text that starts with the status's own name. The texts are string
 * literals, so they last as long as the program and the caller must not free them.
 */
#include "platform/ipp.h"

const char* ippGetStatusString(IppStatus status) {
  // With no default, the compiler can warn when a new status has no case. A value outside the
  // enumeration matches nothing and gets the text at the end.
  switch (status) {
    case ippStsQuadErr:
      return "ippStsQuadErr: The quadrangle is not convex, or is a triangle, a line or a point.";
    case ippStsCoeffErr:
      return "ippStsCoeffErr: Incorrect values for transformation coefficients.";
    case ippStsAlphaTypeErr:
      return "ippStsAlphaTypeErr: There is no such composition mode.";
    case ippStsMaskSizeErr:
      return "ippStsMaskSizeErr: The filter does not take this mask.";
    // ippiResizeSqrPixel_8u_C4R also returns this for a shift that is not finite.
    case ippStsResizeFactorErr:
      return "ippStsResizeFactorErr: A resize factor is out of range.";
    case ippStsInterpolationErr:
      return "ippStsInterpolationErr: The operation does not take this interpolation.";
    case ippStsMirrorFlipErr:
      return "ippStsMirrorFlipErr: There is no such mirror axis.";
    case ippStsStepErr:
      return "ippStsStepErr: Step value is not valid.";
    case ippStsNullPtrErr:
      return "ippStsNullPtrErr: Null pointer error.";
    case ippStsSizeErr:
      return "ippStsSizeErr: Incorrect value for data size.";
    case ippStsBadArgErr:
      return "ippStsBadArgErr: An argument is not valid.";
    case ippStsNoMemErr:
      return "ippStsNoMemErr: Memory has run out.";
    case ippStsErr:
      return "ippStsErr: Unknown/unspecified error, -2.";
    case ippStsNoErr:
      return "ippStsNoErr: No error.";
    case ippStsNoOperation:
      return "ippStsNoOperation: There was nothing to do.";
    // DrawQuad returns this after the picture has been drawn, so it does not mean that nothing was
    // done.
    case ippStsAffineQuadChanged:
      return "ippStsAffineQuadChanged: The fourth vertex was moved to fit an affine mapping.";
    case ippStsWrongIntersectQuad:
      return "ippStsWrongIntersectQuad: The mapped picture misses the destination.";
    case ippStsDoubleSize:
      return "ippStsDoubleSize: Width or height of image is odd.";
    case ippStsUnknownStatusCodeErr:
      break;
  }
  return "ippStsUnknownStatusCodeErr: Unknown status code.";
}
