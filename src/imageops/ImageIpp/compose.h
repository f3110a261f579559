#pragma once

#include "telva/types.h"

namespace telva {

// A new image of `top` over `bottom`, which must be 32-bit images of one size. Fails quietly, with null.
DibHandle CompositeImagesOver(DibHandle top, DibHandle bottom);

}  // namespace telva
