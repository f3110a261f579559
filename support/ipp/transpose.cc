/*
 * Chooses the active kernel by pixel size, treating any size but 4 as 1.
 */
#include "ipp/transpose.h"

#include "ipp/kernels.h"

namespace telva::ipp {

void Transpose(ConstRows src, Rows dst, IppiSize srcSize, size_t pixelBytes) {
  const TransposeKernels& kernels = Active().transpose;
  (pixelBytes == kC4 ? kernels.pixels : kernels.bytes)(src, dst, srcSize);
}

}  // namespace telva::ipp
