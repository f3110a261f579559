/*
 * Resizes an image with a separable filter, in one pass along the rows and one down the columns.
 * Taps gives the first source pixel and the weights for an output position; Run works these out
 * once for all columns, and row by row for the other axis. It then filters rows first or columns
 * first, whichever suits the filter's reach and the direction of scaling. WorkBytes and Run share
 * LayOut, so a work area of WorkBytes() bytes is enough. Run writes its state there, so runs at
 * the same time need separate areas.
 */
#include "ipp/resampler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/block.h"

namespace telva::ipp {
namespace {

constexpr float kWholeWeight = 1;

// A position on the border of two pixels belongs to the later one, even if rounding has left it just short.
constexpr double kTieMargin = 1e-9;

// The reach in source pixels. Antialiasing widens it when shrinking: a factor of 0.25 gives a
// radius of 4, so that no source pixel is skipped.
double RadiusOf(Filter filter, double factor) {
  switch (filter) {
    case Filter::kNearest:
      return 0.5;
    case Filter::kLinear:
      return 1;
    case Filter::kAntialiased:
      return factor < 1 ? 1 / factor : 1;
    case Filter::kCubic:
      break;
  }
  return 2;
}

// Holds for distances up to 2. It is 1 at 0, and 0 at 1 and 2, so a position right on a pixel
// returns that pixel.
double CatmullRom(double distance) {
  const double t = std::abs(distance);
  return t < 1 ? (1.5 * t - 2.5) * t * t + 1 : ((-0.5 * t + 2.5) * t - 4) * t + 2;
}

bool IsIdentity(const Axis& axis) {
  // A longer output would make a plain copy read past the source.
  return axis.factor == 1 && axis.shift == 0 && axis.outputLength <= axis.sourceLength;
}

// Fills in `to`, unless the filter reaches too far for that form. No window leaves the row.
bool ToShuffles(const RowFilter& from, size_t rowBytes, const ShuffleFilter& to) {
  if (from.taps > kMaxPlainTaps || rowBytes < ShuffleFilter::kWindow) return false;

  size_t window = 0;
  for (size_t i = 0; i < to.count; ++i) {
    const size_t sample = std::min(i, from.count - 1);
    const size_t start = from.starts[sample];
    if (i % ShuffleFilter::kRun == 0) {
      // Near the end of the row the window moves back to end with it, and the places grow to
      // match.
      window = std::min(start, rowBytes - ShuffleFilter::kWindow);
      to.windows[i / ShuffleFilter::kRun] = static_cast<int32_t>(window);
    }
    // The last tap must lie in the window as well. A refusal leaves the output partly filled, and
    // Run then takes another path.
    if (start + (from.taps - 1) * from.channels >= window + ShuffleFilter::kWindow) return false;
    to.places[i] = static_cast<uint8_t>(start - window);
    for (size_t tap = 0; tap < from.taps; ++tap) {
      to.Weights(i)[tap * ShuffleFilter::kGroup] =
          static_cast<int16_t>(from.Weight(sample, tap) * (1 << kWeightBits));
    }
  }
  return true;
}

// Hands out consecutive cache-aligned arrays. Given no memory, it only measures.
class Arena {
 public:
  // Null counts as aligned and skips a whole line, the most that an address can need. A measured
  // size is therefore enough wherever the real memory starts.
  explicit Arena(uint8_t* memory)
      : memory_(memory), used_(kCacheLine - reinterpret_cast<uintptr_t>(memory) % kCacheLine) {}

  size_t Used() const { return used_; }

  template <class T>
  T* Take(size_t count) {
    T* array = memory_ ? reinterpret_cast<T*>(memory_ + used_) : nullptr;
    used_ += RoundUp(count * sizeof(T), kCacheLine);
    return array;
  }

 private:
  uint8_t* memory_;
  size_t used_;
};

}  // namespace

Taps::Taps(Filter filter, Axis axis)
    : filter_(filter),
      axis_(axis),
      radius_(RadiusOf(filter, axis.factor)),
      count_(static_cast<size_t>(std::min<double>(std::ceil(2 * radius_), axis.sourceLength))) {}

int Taps::Weigh(int output, float* weights, size_t stride) const {
  const int length = axis_.sourceLength;
  const int count = static_cast<int>(count_);
  // Pixel centres lie at halves. With factor 2 and no shift, output 3 maps to 3.5 / 2 - 0.5 =
  // 1.25, and the linear filter gives pixels 1 and 2 the weights 0.75 and 0.25.
  const double centre = std::clamp((output + 0.5 - axis_.shift) / axis_.factor, 0.0, 1.0 * length) - 0.5;
  const double margin = filter_ == Filter::kNearest ? kTieMargin : 0;
  const double nearest = std::floor(centre - radius_ + margin) + 1;
  // All taps must be real source pixels. The count never exceeds the length, so the bounds are in
  // order.
  const int first = static_cast<int>(std::clamp(nearest, 0.0, 1.0 * (length - count)));

  if (filter_ == Filter::kNearest) {
    weights[0] = kWholeWeight;
  } else if (filter_ == Filter::kCubic) {
    // Beyond its ends the source repeats its last pixel.
    for (int tap = 0; tap < count; ++tap) weights[tap * stride] = 0;
    for (size_t i = 0; i < kMaxPlainTaps; ++i) {
      const double pixel = nearest + static_cast<double>(i);
      const int tap = static_cast<int>(std::clamp(pixel, 0.0, length - 1.0)) - first;
      // Several positions can fall on one edge pixel, so weights add up. At centre 0 the positions
      // -1, 0, 1 and 2 go to taps 0, 0, 1 and 2.
      weights[tap * stride] += static_cast<float>(CatmullRom(pixel - centre));
    }
  } else {
    // What of the tent falls outside the source is dropped, and the rest made up to 1.
    const auto tent = [&](int tap) { return std::max(radius_ - std::abs(first + tap - centre), 0.0); };
    // Cannot be 0: the centre is at most half a pixel outside the source, and the radius is at
    // least 1.
    double sum = 0;
    for (int tap = 0; tap < count; ++tap) sum += tent(tap);
    const double scale = 1 / sum;
    for (int tap = 0; tap < count; ++tap) weights[tap * stride] = static_cast<float>(tent(tap) * scale);
  }
  return first;
}

struct Resampler::Workspace {
  RowFilter filter;
  ShuffleFilter shuffles;
  float* rowWeights;
  float* sourceRow;
  std::array<int16_t*, kMaxPlainTaps> filteredRows;
  size_t bytes;
};

Resampler::Resampler(Filter filter, size_t channels, Axis across, Axis down)
    : channels_(channels), across_(filter, across), down_(filter, down) {}

// The arrays taken must not depend on whether there is memory, or the measured size would not
// match the real layout.
Resampler::Workspace Resampler::LayOut(uint8_t* work) const {
  const size_t samples = RoundUp(OutputSamples(), RowFilter::kGroup);
  Arena arena(work);
  Workspace space{};
  space.filter = {arena.Take<int32_t>(samples), arena.Take<float>(samples * across_.Count()), samples,
                  across_.Count(), channels_};
  const size_t shuffled = RoundUp(samples, ShuffleFilter::kGroup);
  // ToShuffles refuses filters with more taps, so they need no room here.
  const size_t shuffleTaps = std::min(across_.Count(), kMaxPlainTaps);
  space.shuffles = {arena.Take<int32_t>(shuffled / ShuffleFilter::kRun),
                    arena.Take<uint8_t>(shuffled),
                    arena.Take<int16_t>(shuffled * shuffleTaps),
                    shuffled,
                    shuffleTaps,
                    channels_};
  space.rowWeights = arena.Take<float>(down_.Count());
  space.sourceRow = arena.Take<float>(SourceSamples() + kResampleRowSlack);
  for (size_t i = 0; i < std::min(down_.Count(), kMaxPlainTaps); ++i) {
    space.filteredRows[i] = arena.Take<int16_t>(samples + kResampleRowSlack);
  }
  space.bytes = arena.Used();
  return space;
}

size_t Resampler::WorkBytes() const { return LayOut(nullptr).bytes; }

void Resampler::Run(ConstRows src, Rows dst, uint8_t* work) const {
  if (IsIdentity(across_.Along()) && IsIdentity(down_.Along())) {
    CopyRows({src, {across_.Along().outputLength, down_.Along().outputLength}, channels_}, dst);
    return;
  }

  const Workspace space = LayOut(work);
  WeighColumns(space.filter);

  // In floats, filtering along a row is the dearer pass, so it runs on whichever image has fewer rows.
  const ResampleKernels& kernels = Active().resample;
  if (down_.Count() <= kMaxPlainTaps && ToShuffles(space.filter, SourceSamples(), space.shuffles)) {
    RunRowsFirst(src, dst, space,
                 [&](const uint8_t* row, int16_t* out) { kernels.shuffleRow(space.shuffles, row, out); });
  } else if (down_.Along().factor > 1) {
    // When enlarging, the radius is at most 2, so the ring has a row for each tap.
    RunRowsFirst(src, dst, space, [&](const uint8_t* row, int16_t* out) {
      // One row at full weight: this only turns bytes into the floats that filterRow reads.
      kernels.blendBytes({row, 0}, &kWholeWeight, 1, space.sourceRow, SourceSamples());
      kernels.filterRow(space.filter, space.sourceRow, out);
    });
  } else {
    RunColumnsFirst(src, dst, space);
  }
}

// The padding behind the last pixel repeats it.
void Resampler::WeighColumns(const RowFilter& filter) const {
  const int last = across_.Along().outputLength - 1;
  int pixel = 0;
  for (size_t sample = 0; sample < filter.count; sample += channels_, ++pixel) {
    const size_t first = across_.Weigh(std::min(pixel, last), filter.Weights(sample), RowFilter::kGroup);
    for (size_t c = 0; c < channels_; ++c)
      filter.starts[sample + c] = static_cast<int32_t>(first * channels_ + c);
    for (size_t tap = 0; tap < filter.taps; ++tap) {
      float* weight = &filter.Weight(sample, tap);
      // Weigh filled in the first channel only. The others share its weights, which lie side by
      // side for each tap.
      std::fill(weight + 1, weight + channels_, *weight);
    }
  }
}

// Each source row is filtered once, and kept in a ring for as long as output rows draw on it.
template <class FilterRow>
void Resampler::RunRowsFirst(ConstRows src, Rows dst, const Workspace& space, FilterRow filterRow) const {
  const int taps = static_cast<int>(down_.Count());
  int filtered = 0;
  for (int y = 0; y < down_.Along().outputLength; ++y) {
    const int first = down_.Weigh(y, space.rowWeights, 1);
    // Carries on after the last row filtered, and skips rows that no output needs. With 2 taps and
    // first going 0, 0, 1, it filters rows 0 and 1, then none, then row 2 over row 0. This relies
    // on first never going down.
    for (filtered = std::max(filtered, first); filtered < first + taps; ++filtered) {
      filterRow(src[filtered], space.filteredRows[filtered % taps]);
    }
    std::array<const int16_t*, kMaxPlainTaps> rows{};
    // Puts the ring back in tap order: with 2 taps and first at 3, the slots are 1 and then 0.
    for (int tap = 0; tap < taps; ++tap) rows[tap] = space.filteredRows[(first + tap) % taps];
    Active().resample.blendFiltered(rows.data(), space.rowWeights, taps, dst[y], OutputSamples());
  }
}

void Resampler::RunColumnsFirst(ConstRows src, Rows dst, const Workspace& space) const {
  const ResampleKernels& kernels = Active().resample;
  for (int y = 0; y < down_.Along().outputLength; ++y) {
    const int first = down_.Weigh(y, space.rowWeights, 1);
    // Blending down the columns first leaves a single row to filter for each output row, however
    // many taps there are.
    kernels.blendBytes({src[first], src.step}, space.rowWeights, down_.Count(), space.sourceRow,
                       SourceSamples());
    kernels.filterRow(space.filter, space.sourceRow, space.filteredRows[0]);
    // The columns are already blended, so this only turns the filtered row into bytes.
    kernels.blendFiltered(space.filteredRows.data(), &kWholeWeight, 1, dst[y], OutputSamples());
  }
}

}  // namespace telva::ipp
