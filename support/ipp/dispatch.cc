#include "ipp/cpu.h"
#include "ipp/kernels.h"
#include "platform/ipp.h"

namespace telva::ipp {

// kernels/table.cc defines one table in each of Highway's namespaces.
namespace N_SSSE3 {
extern const Kernels kKernels;
}
namespace N_AVX2 {
extern const Kernels kKernels;
}
namespace N_AVX3 {
extern const Kernels kKernels;
}

namespace {

constexpr const Kernels* kTableByIsa[] = {&N_SSSE3::kKernels, &N_AVX2::kKernels, &N_AVX3::kKernels};

// Written only while the library loads, before any call can read it.
const Kernels* activeTable = kTableByIsa[0];

}  // namespace

const Kernels& Active() { return *activeTable; }

}  // namespace telva::ipp

IppStatus ippInit() {
  using namespace telva::ipp;
  activeTable = kTableByIsa[static_cast<int>(DetectIsa())];
  return ippStsNoErr;
}
