/*
 * Gathers the kernel families of one instruction set into a single table.
 */
#include "ipp/kernels/simd.h"

namespace telva::ipp::HWY_NAMESPACE {

// A const is private to its file unless declared extern. constinit rejects a table that would need
// code at start-up to fill it.
extern constinit const Kernels kKernels = {
    .colour = kColourKernels,
    .ycbcr = kYCbCrKernels,
    .compose = kComposeKernels,
    .mirror = kMirrorKernels,
    .runs = kRunKernels,
    .tone = kToneKernels,
    .window = kWindowKernels,
    .warp = kWarpKernels,
    .box = kBoxKernels,
    .median = kMedianKernels,
    .resample = kResampleKernels,
    .transpose = kTransposeKernels,
};

}  // namespace telva::ipp::HWY_NAMESPACE
