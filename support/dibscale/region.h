// The part of a plane that a call works on.
#pragma once

#include "ipp/rows.h"
#include "platform/limits.h"

namespace telva::dibscale {

template <class Byte>
struct Region {
  IppStatus Check() const {
    if (!plane.first) return ippStsNullPtrErr;
    if (rect.width < 1 || rect.height < 1 || !LiesWithin(rect, planeSize)) return ippStsSizeErr;
    if (plane.step < planeSize.width) return ippStsStepErr;
    return FitsOneBlock(plane.step, planeSize.height) ? ippStsNoErr : ippStsSizeErr;
  }

  // Counted from the region's corner. Only for a region that has passed its check.
  ipp::BasicRows<Byte> Rows() const { return plane.From(rect.x, rect.y, ipp::kC1); }

  ipp::BasicRows<Byte> plane;
  IppiSize planeSize;
  IppiRect rect;
};

using Source = Region<const uint8_t>;
using Target = Region<uint8_t>;

}  // namespace telva::dibscale
