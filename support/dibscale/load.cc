#include "platform/ipp.h"

namespace {

// This library has its own copy of the primitives, and so its own choice of kernels to make.
[[gnu::constructor]] void ChooseKernels() { ippInit(); }

}  // namespace
