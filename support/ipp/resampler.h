// The separable scaler behind the 32-bit resize and DibScale's one-plane resize.
#pragma once

#include "ipp/kernels.h"

namespace telva::ipp {

enum class Filter {
  kNearest,
  kLinear,
  kAntialiased,  // The linear tent, widened by the ratio when reducing.
  kCubic,        // Catmull-Rom.
};

// One direction of a resize: position p of the source, in which pixel i spans i to i + 1, lands on
// p * factor + shift of the output. The factor must be finite and positive.
struct Axis {
  int sourceLength;
  int outputLength;
  double factor;
  double shift;
};

// The source pixels that make up each output pixel along an axis. All have equally many, padded with
// weights of 0 where need be, and none lies outside the source.
class Taps {
 public:
  Taps(Filter filter, Axis axis);

  const Axis& Along() const { return axis_; }
  size_t Count() const { return count_; }

  // Writes Count weights, `stride` floats apart, and returns the source pixel of the first.
  int Weigh(int output, float* weights, size_t stride) const;

 private:
  Filter filter_;
  Axis axis_;
  double radius_;
  size_t count_;
};

class Resampler {
 public:
  // Pixels have 1 or 4 channels.
  Resampler(Filter filter, size_t channels, Axis across, Axis down);

  // Room for the weights and a few rows. It never shrinks when a factor does.
  size_t WorkBytes() const;

  // `work` may have any alignment.
  void Run(ConstRows src, Rows dst, uint8_t* work) const;

 private:
  struct Workspace;

  Workspace LayOut(uint8_t* work) const;
  void WeighColumns(const RowFilter& filter) const;
  template <class FilterRow>
  void RunRowsFirst(ConstRows src, Rows dst, const Workspace& space, FilterRow filterRow) const;
  void RunColumnsFirst(ConstRows src, Rows dst, const Workspace& space) const;

  size_t SourceSamples() const { return channels_ * across_.Along().sourceLength; }
  size_t OutputSamples() const { return channels_ * across_.Along().outputLength; }

  size_t channels_;
  Taps across_;
  Taps down_;
};

}  // namespace telva::ipp
