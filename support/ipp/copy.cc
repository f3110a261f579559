#include "ipp/kernels.h"
#include "platform/ipp.h"

using namespace telva::ipp;

IppStatus ippiCopy_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size) {
  return CopyRows({{src, srcStep}, size}, {dst, dstStep});
}
