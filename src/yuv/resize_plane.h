// Scaling one 8-bit plane through DibScale, from the region of `s` onto that of `d`. 1 is success.
#pragma once

#include "yuv/plane.h"

namespace telva {

// 1 at a multiple of 180 degrees, else the region's short side over its long one.
double FitFactorForAngle(const PlaneDesc* d, int angle);

// `fit` multiplies the factors that would fill the region.
int ResizePlane(const PlaneDesc& s, const PlaneDesc& d, int interpolation, double fit = 1);

// Scales by `factor` both ways. The picture's middle lands half the plane's size from the region's corner.
int ResizePlaneAboutCentre(const PlaneDesc& s, const PlaneDesc& d, double factor);

// Only the nearest-neighbour resizer heeds the angle, by its fit factor.
int ResizePlaneLinear(const PlaneDesc* s, const PlaneDesc* d, int angle);
int ResizePlaneCubic(const PlaneDesc* s, const PlaneDesc* d, int angle);
int ResizePlaneNearest(const PlaneDesc* s, const PlaneDesc* d, int angle);

// An unknown mode gives 0.
int ResizePlaneByMode(const PlaneDesc* s, const PlaneDesc* d, int mode, int angle);

}  // namespace telva
