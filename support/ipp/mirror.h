#pragma once

#include "ipp/rows.h"

namespace telva::ipp {

// Copies 32-bit pixels with left and right exchanged. Nothing is checked, and the images must not overlap.
void ReverseColumns(ConstRows src, Rows dst, IppiSize size);

}  // namespace telva::ipp
