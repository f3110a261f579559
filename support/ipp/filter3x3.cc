// The filters and the morphology that look one pixel around.
#include <algorithm>
#include <cstring>
#include <new>

#include "common/block.h"
#include "ipp/kernels.h"
#include "platform/ipp.h"

using namespace telva;
using namespace telva::ipp;

namespace {

// A few rows that stand in for an image's, each with room for one more pixel at either end. Row y takes the
// place of row y - kRows.
class RowRing {
 public:
  // A window spans three rows, so row y - 3, which row y displaces, is no longer needed.
  static constexpr int kRows = 3;

  explicit RowRing(size_t width)
      : width_(width),
        step_(RoundUp(width * kC4 + 2 * kCacheLine, kCacheLine)),
        bytes_(MakeBlock<uint8_t>(kRows * step_)) {}

  explicit operator bool() const { return bytes_ != nullptr; }
  // Adding kRows keeps the remainder from going negative: row -1 lands in slot 2. The offset
  // leaves room in front for the pixel at row - kC4.
  uint8_t* operator[](int y) const { return &bytes_[(y + kRows) % kRows * step_ + kCacheLine]; }

  // With `margin` pixels from beyond each end of the row.
  void Save(int y, const uint8_t* row, size_t margin) const {
    std::memcpy((*this)[y] - margin * kC4, row - margin * kC4, (width_ + 2 * margin) * kC4);
  }

  // Call this once the row is filled, since it copies the row's own end pixels outwards. In a row
  // one pixel wide, both ends get that pixel.
  void RepeatEnds(int y) const {
    uint8_t* row = (*this)[y];
    std::memcpy(row - kC4, row, kC4);
    std::memcpy(row + width_ * kC4, row + (width_ - 1) * kC4, kC4);
  }

  // The first and last rows of the image are their own neighbours.
  void FilterRow(WindowKernel kernel, int y, int height, uint8_t* out) const {
    // With a height of 1, all three arguments are row 0.
    kernel((*this)[std::max(y - 1, 0)], (*this)[y], (*this)[std::min(y + 1, height - 1)], out, width_);
  }

 private:
  size_t width_;
  // Must stay declared ahead of bytes_, whose initializer uses it.
  size_t step_;
  Block<uint8_t> bytes_;
};

// More than one pass makes sense only in place.
IppStatus Filter(WindowKernel kernel, IppiMaskSize mask, ConstRows src, Rows dst, IppiSize size,
                 int passes = 1) {
  if (const IppStatus error = Check({{src, size}, {dst, size}})) return error;

  const auto [reachX, reachY] = ReachOf(mask);
  // Separate images leave the source intact, so the kernel reads it directly. This path makes one
  // pass, whatever `passes` says.
  if (src.first != dst.first) {
    for (int y = 0; y < size.height; ++y)
      kernel(src[y - reachY], src[y], src[y + reachY], dst[y], size.width);
    return ippStsNoErr;
  }

  // In place, each row is saved before it is written, and serves from there as the next one's neighbour.
  const RowRing saved(size.width);
  if (!saved) return ippStsNoMemErr;
  for (int pass = 0; pass < passes; ++pass) {
    // Row -1 lies outside the image and is not written, so each pass starts from the same outer
    // pixels. With no vertical reach this saves row 0, which the loop then saves again.
    saved.Save(-reachY, src[-reachY], reachX);
    for (int y = 0; y < size.height; ++y) {
      saved.Save(y, src[y], reachX);
      // The image's row above is already overwritten, so it comes from the ring, while the row
      // below is still untouched. Without vertical reach, the saved row fills all three places.
      kernel(saved[y - reachY], saved[y], reachY > 0 ? src[y + 1] : saved[y], dst[y], size.width);
    }
  }
  return ippStsNoErr;
}

}  // namespace

IppStatus ippiFilterMedianHoriz_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       IppiSize size, IppiMaskSize mask) {
  // Filter takes its reach from the mask, so a shape other than the kernel's own is turned away
  // first.
  if (mask != ippMskSize3x1) return ippStsMaskSizeErr;
  return Filter(Active().window.medianHoriz, mask, {src, srcStep}, {dst, dstStep}, size);
}

IppStatus ippiFilterMedianVert_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      IppiSize size, IppiMaskSize mask) {
  if (mask != ippMskSize1x3) return ippStsMaskSizeErr;
  return Filter(Active().window.medianVert, mask, {src, srcStep}, {dst, dstStep}, size);
}

// The alpha already in dst stays, so dst must hold the wanted alpha beforehand.
IppStatus ippiFilterMedianCross_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                        IppiSize size, IppiMaskSize mask) {
  if (mask != ippMskSize3x3) return ippStsMaskSizeErr;
  return Filter(Active().window.medianCrossColours, mask, {src, srcStep}, {dst, dstStep}, size);
}

IppStatus ippiFilterGauss_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size,
                                 IppiMaskSize mask) {
  if (mask != ippMskSize3x3) return ippStsMaskSizeErr;
  return Filter(Active().window.gauss, mask, {src, srcStep}, {dst, dstStep}, size);
}

IppStatus ippiFilterSharpen_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                   IppiSize size) {
  return Filter(Active().window.sharpen, ippMskSize3x3, {src, srcStep}, {dst, dstStep}, size);
}

IppStatus ippiDilate3x3_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size) {
  return Filter(Active().window.dilate, ippMskSize3x3, {src, srcStep}, {dst, dstStep}, size);
}

// Naming one image as source and destination selects Filter's row-saving path, the one that
// honours `passes`. Each pass works on the result of the one before; zero passes change nothing.
IppStatus ippiDilate3x3_8u_C4IR(uint8_t* image, int step, IppiSize size, int passes) {
  return Filter(Active().window.dilate, ippMskSize3x3, {image, step}, {image, step}, size, passes);
}

IppStatus ippiDilate3x3_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size) {
  return Filter(Active().window.dilateColours, ippMskSize3x3, {src, srcStep}, {dst, dstStep}, size);
}

IppStatus ippiErode3x3_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size) {
  return Filter(Active().window.erode, ippMskSize3x3, {src, srcStep}, {dst, dstStep}, size);
}

IppStatus ippiErode3x3_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size) {
  return Filter(Active().window.erodeColours, ippMskSize3x3, {src, srcStep}, {dst, dstStep}, size);
}

// Each call overwrites the rings, so calls that run at the same time need separate states. The
// width is fixed at creation, but the height may vary.
struct IppiMorphAdvState {
  int width;
  RowRing source;
  RowRing between;  // The first operation's results, on their way to the second.
};

namespace {

// Applies `first` and then, unless it is null, `second`. Each lags one row behind what feeds it.
IppStatus FilterWithBorder(WindowKernel first, WindowKernel second, ConstRows src, Rows dst, IppiSize size,
                           IppiBorderType border, const IppiMorphAdvState* state) {
  if (!state) return ippStsNullPtrErr;
  if (const IppStatus error = Check({{src, size}, {dst, size}})) return error;
  // The rings copy and filter as many pixels as they were made for, whatever size.width says.
  if (size.width != state->width) return ippStsSizeErr;
  if (border != ippBorderRepl) return ippStsBadArgErr;

  const int height = size.height;
  // The two extra steps drain the pipeline. With a height of 1, step 0 loads row 0, step 1 applies
  // `first` to it and step 2 applies `second`.
  for (int y = 0; y < height + 2; ++y) {
    if (y < height) {
      // Margin 0 reads nothing outside the image. Row y is copied before dst[y - 1] is written, so
      // src and dst may be the same image.
      state->source.Save(y, src[y], 0);
      state->source.RepeatEnds(y);
    }
    if (y >= 1 && y - 1 < height) {
      state->source.FilterRow(first, y - 1, height, second ? state->between[y - 1] : dst[y - 1]);
      // The second kernel reads beyond the ends too, and needs the first one's results there.
      if (second) state->between.RepeatEnds(y - 1);
    }
    if (y >= 2 && second) state->between.FilterRow(second, y - 2, height, dst[y - 2]);
  }
  return ippStsNoErr;
}

}  // namespace

IppStatus ippiMorphAdvInitAlloc_8u_C4R(IppiMorphAdvState** state, IppiSize size, const uint8_t* mask,
                                       IppiSize maskSize, IppiPoint anchor) {
  if (!state || !mask) return ippStsNullPtrErr;
  if (size.width < 1 || size.height < 1) return ippStsSizeErr;
  // The size is tested first, so nine mask bytes are read only for a 3 x 3 mask. A single zero
  // among them is refused.
  if (maskSize != IppiSize{3, 3} || anchor.x != 1 || anchor.y != 1 || std::count(mask, mask + 9, 0) > 0) {
    return ippStsMaskSizeErr;
  }

  std::unique_ptr<IppiMorphAdvState> made(
      new (std::nothrow) IppiMorphAdvState{size.width, RowRing(size.width), RowRing(size.width)});
  // A ring can fail on its own; `made` then frees everything, and *state stays as it was.
  if (!made || !made->source || !made->between) return ippStsNoMemErr;
  *state = made.release();
  return ippStsNoErr;
}

void ippiMorphAdvFree(IppiMorphAdvState* state) { delete state; }

// Eroding first removes bright specks smaller than the window, and dilating then restores what
// survived. The border value is ignored, because only replication is accepted.
IppStatus ippiMorphOpenBorder_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     IppiSize size, IppiBorderType border, const uint8_t* /*borderValue*/,
                                     IppiMorphAdvState* state) {
  const WindowKernels& kernels = Active().window;
  return FilterWithBorder(kernels.erode, kernels.dilate, {src, srcStep}, {dst, dstStep}, size, border, state);
}

IppStatus ippiMorphCloseBorder_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      IppiSize size, IppiBorderType border, const uint8_t* /*borderValue*/,
                                      IppiMorphAdvState* state) {
  const WindowKernels& kernels = Active().window;
  return FilterWithBorder(kernels.dilate, kernels.erode, {src, srcStep}, {dst, dstStep}, size, border, state);
}

// With no second kernel, results go straight to dst and the state's `between` ring stays idle.
IppStatus ippiMorphGradientBorder_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         IppiSize size, IppiBorderType border, const uint8_t* /*borderValue*/,
                                         IppiMorphAdvState* state) {
  return FilterWithBorder(Active().window.gradient, nullptr, {src, srcStep}, {dst, dstStep}, size, border,
                          state);
}
