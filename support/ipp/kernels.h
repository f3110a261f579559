// The table of vector kernels. A kernel trusts its arguments, and stays within the counts it is given.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ipp/projection.h"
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

// Both convert rows 0 and 1 of the pixels and of luma, in `blocks` blocks of 2 x 2.
struct YCbCrKernels {
  void (*toPlanes)(ConstRows pixels, Rows luma, uint8_t* cb, uint8_t* cr, size_t blocks);
  void (*fromPlanes)(ConstRows luma, const uint8_t* cb, const uint8_t* cr, Rows pixels, size_t blocks,
                     uint8_t alpha);
};

struct ComposeKernels {
  void (*byType[ippAlphaPlusPremul + 1])(const uint8_t* a, const uint8_t* b, uint8_t* dst, size_t count);
};

struct MirrorKernels {
  RowKernel reversePixels;  // Not in place.
};

struct RunKernels {
  RowKernel expandGray;
  RowKernel copyAlpha;
  RowKernel blackenTransparent;
  void (*setAlpha)(uint8_t* pixels, size_t count, uint8_t alpha);
  void (*maskAlphaAbove)(const uint8_t* pixels, uint8_t* mask, size_t count, uint8_t limit);
  void (*thresholdMask)(uint8_t* mask, size_t count, uint8_t limit);
};

// A curve in the form that byte shuffles can look up. Within each half, an entry holds the bits in which the
// curve differs from 16 levels before.
struct CurveSteps {
  explicit CurveSteps(const Curve& curve) {
    for (size_t i = 0; i < curve.size(); ++i) bytes[i] = i % 128 < 16 ? curve[i] : curve[i] ^ curve[i - 16];
  }

  alignas(16) Curve bytes{};
};

// The longest run whose chroma sums fit the kernel's lanes.
constexpr size_t kMaxChromaRun = size_t{1} << 20;

struct ToneKernels {
  void (*mapColours)(const uint8_t* src, const uint8_t* alphaSrc, uint8_t* dst, size_t count,
                     const CurveSteps& curve);
  void (*shiftColours)(const uint8_t* src, uint8_t* dst, size_t count, const ColourOffsets& offsets);
  void (*addColours)(const uint8_t* pixels, size_t count, std::array<uint64_t, 3>& sums);
  void (*addNearWhiteChroma)(const uint8_t* pixels, size_t count, ChromaSums& sums);
};

// Makes one row out of three others. All but medianVert also read one pixel beyond each end of those.
using WindowKernel = void (*)(const uint8_t* above, const uint8_t* here, const uint8_t* below, uint8_t* out,
                              size_t count);

// Those named for colours keep the alpha of `out`.
struct WindowKernels {
  WindowKernel medianHoriz;
  WindowKernel medianVert;
  WindowKernel medianCrossColours;
  WindowKernel gauss;
  WindowKernel sharpen;
  WindowKernel dilate;
  WindowKernel erode;
  WindowKernel dilateColours;
  WindowKernel erodeColours;
  WindowKernel gradient;
};

// The largest box for which 256 times the area fits a lane.
constexpr int kMaxKernelBoxSide = 2895;
constexpr size_t kBoxRowSlack = 64;

// `sums` holds one sum for each byte of a row, over the rows of the window. Counts are in bytes.
struct BoxKernels {
  // `totals` is scratch as long as `sums`. Both need kBoxRowSlack spare entries behind them, and `totals`
  // as many zeros in front.
  using Means = void (*)(const int32_t* sums, int32_t* totals, int side, uint8_t* out, size_t count);

  void (*addRow)(int32_t* sums, const uint8_t* row, size_t count);
  void (*replaceRow)(int32_t* sums, const uint8_t* oldRow, const uint8_t* newRow, size_t count);
  Means meansC1;
  Means meansC4;
};

constexpr int kMaxNetworkRadius = 3;
constexpr size_t kCountsPerColumn = 16 + 256;

struct MedianKernels {
  // For radius 1 and up. `src` is at the middle of the first window.
  std::array<void (*)(ConstRows src, Rows dst, IppiSize size), kMaxNetworkRadius> byNetwork;

  // One channel: every fourth byte. `window` is at the corner of the first window, and `memory` has
  // kCountsPerColumn entries for each column that is read.
  void (*byHistograms)(ConstRows window, Rows dst, IppiSize size, int side, uint16_t* memory);
};

struct WarpKernels {
  // The pixels from `first` on in a row of the destination, each from where `back` takes it. Beyond its edges
  // the source repeats them.
  void (*sampleRow)(ConstRows src, IppiSize size, const Projection& back, IppiPoint first, uint8_t* out,
                    size_t count);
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

// Rows between two passes must have room for this many samples beyond their last.
constexpr size_t kResampleRowSlack = 64;

// No filter has more taps than this unless it is widened for reducing.
constexpr size_t kMaxPlainTaps = 4;

// The fractional bits of a filtered sample and of a 16-bit weight. Both leave room for a cubic's overshoot.
constexpr int kSampleBits = 6;
constexpr int kWeightBits = 14;

// A RowFilter that works straight on the bytes. It has few taps, and each run of output samples draws on one
// window of the row, within which a byte shuffle finds their sources.
struct ShuffleFilter {
  static constexpr size_t kRun = 8;
  static constexpr size_t kWindow = 16;
  static constexpr size_t kGroup = 32;  // As in RowFilter.

  int16_t* Weights(size_t sample) const {
    return weights + sample / kGroup * kGroup * taps + sample % kGroup;
  }

  int32_t* windows;  // Where each run's window starts in the row.
  uint8_t* places;   // Where each sample's first tap lies in its window.
  int16_t* weights;
  size_t count;
  size_t taps;
  size_t channels;
};

struct ResampleKernels {
  // Both give the weighted sum of `taps` rows, each `count` samples long. The second takes no more than
  // kMaxPlainTaps.
  void (*blendBytes)(ConstRows rows, const float* weights, size_t taps, float* out, size_t count);
  void (*blendFiltered)(const int16_t* const* rows, const float* weights, size_t taps, uint8_t* out,
                        size_t count);
  void (*filterRow)(const RowFilter& filter, const float* row, int16_t* out);
  void (*shuffleRow)(const ShuffleFilter& filter, const uint8_t* row, int16_t* out);
};

struct TransposeKernels {
  void (*bytes)(ConstRows src, Rows dst, IppiSize srcSize);
  void (*pixels)(ConstRows src, Rows dst, IppiSize srcSize);
};

struct Kernels {
  const ColourKernels& colour;
  const YCbCrKernels& ycbcr;
  const ComposeKernels& compose;
  const MirrorKernels& mirror;
  const RunKernels& runs;
  const ToneKernels& tone;
  const WindowKernels& window;
  const WarpKernels& warp;
  const BoxKernels& box;
  const MedianKernels& median;
  const ResampleKernels& resample;
  const TransposeKernels& transpose;
};

// The table that ippInit chose.
const Kernels& Active();

}  // namespace telva::ipp
