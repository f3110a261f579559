#pragma once

#include "ipp/rows.h"

namespace telva::ipp {

// Column i of `src` becomes row i of `dst`. With the rows of either one reversed, that is a quarter turn.
// Pixels have 1 or 4 bytes. Nothing is checked, and images that overlap come out scrambled.
void Transpose(ConstRows src, Rows dst, IppiSize srcSize, size_t pixelBytes);

}  // namespace telva::ipp
