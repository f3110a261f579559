// The table of vector kernels. A kernel trusts its arguments, and stays within the counts it is given.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ipp/rows.h"
#include "platform/pixel_runs.h"

namespace telva::ipp {

// Turns `count` pixels into as many others.
using RowKernel = void (*)(const uint8_t* src, uint8_t* dst, size_t count);

struct ColourKernels {
  RowKernel bgrToHls;
  RowKernel hlsToRgb;
  RowKernel rgbToHsv;
  RowKernel hsvToRgb;
  RowKernel rgbToGray;
};

struct RunKernels {
  RowKernel expandGray;
  void (*setAlpha)(uint8_t* pixels, size_t count, uint8_t alpha);
};

// The filter along a row. A sample is one channel of one pixel, and output sample i is the sum over the
// taps t of Weight(i, t) * row[starts[i] + t * channels].
struct RowFilter {
  // The tables are laid out for the widest vector, and `count` is a multiple of it.
  static constexpr size_t kGroup = 16;

  float* Weights(size_t sample) const { return weights + sample / kGroup * kGroup * taps + sample % kGroup; }
  float& Weight(size_t sample, size_t tap) const { return Weights(sample)[tap * kGroup]; }

  int32_t* starts;  // They never decrease from one pixel to the next.
  float* weights;
  size_t count;
  size_t taps;
  size_t channels;
};

// Rows of floats must have room for this many beyond their last sample.
constexpr size_t kFloatRowSlack = 64;

struct ResampleKernels {
  // Both give the weighted sum of `taps` rows, each `count` samples long.
  void (*blendBytes)(ConstRows rows, const float* weights, size_t taps, float* out, size_t count);
  void (*blendFloats)(const float* const* rows, const float* weights, size_t taps, uint8_t* out,
                      size_t count);
  void (*filterRow)(const RowFilter& filter, const float* row, float* out);
};

struct Kernels {
  const ColourKernels& colour;
  const RunKernels& runs;
  const ResampleKernels& resample;
};

// The table that ippInit chose.
const Kernels& Active();

}  // namespace telva::ipp
