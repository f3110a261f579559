#include "ipp/kernels/simd.h"

namespace telva::ipp::HWY_NAMESPACE {

extern constinit const Kernels kKernels = {
    .colour = kColourKernels,
    .runs = kRunKernels,
    .resample = kResampleKernels,
};

}  // namespace telva::ipp::HWY_NAMESPACE
