// Alpha composition.
#include "ipp/kernels.h"
#include "platform/ipp.h"

using namespace telva::ipp;

IppStatus ippiAlphaComp_8u_AC4R(const uint8_t* srcA, int stepA, const uint8_t* srcB, int stepB, uint8_t* dst,
                                int dstStep, IppiSize size, IppiAlphaType type) {
  const ConstRows a{srcA, stepA};
  const ConstRows b{srcB, stepB};
  const Rows to{dst, dstStep};
  if (const IppStatus error = Check({{a, size}, {b, size}, {to, size}})) return error;
  // The type is used as an index into the table of kernels, so it has to be in range before the
  // lookup.
  if (type < ippAlphaOver || type > ippAlphaPlusPremul) return ippStsAlphaTypeErr;

  const auto compose = Active().compose.byType[type];
  // Each image advances by its own step, so the three may be padded differently.
  for (int y = 0; y < size.height; ++y) compose(a[y], b[y], to[y], size.width);
  return ippStsNoErr;
}
