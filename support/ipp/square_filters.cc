// The box mean and the median of a square of any radius.
#include <algorithm>

#include "common/block.h"
#include "ipp/kernels.h"
#include "platform/ipp.h"

using namespace telva;
using namespace telva::ipp;

namespace {

// A column of the window must be countable in 16 bits. No canvas of less than 2 GiB has room for more.
constexpr int kMaxRadius = 32767;

IppStatus CheckSquare(ConstRows src, Rows dst, IppiSize size, size_t channels, IppiSize mask,
                      IppiPoint anchor) {
  if (const IppStatus error = Check({{src, size, channels}, {dst, size, channels}})) return error;
  const int r = anchor.x;
  const bool centred = r >= 0 && r <= kMaxRadius && anchor.y == r && mask == IppiSize{2 * r + 1, 2 * r + 1};
  return centred ? ippStsNoErr : ippStsMaskSizeErr;
}

// For windows whose sums are too large for the kernel's 32-bit lanes.
void WideBoxMeans(const int32_t* columns, size_t side, size_t channels, uint8_t* out, size_t count) {
  for (size_t c = 0; c < channels; ++c) {
    uint64_t sum = 0;
    for (size_t i = 0; i + 1 < side; ++i) sum += columns[i * channels + c];
    for (size_t i = c; i < count; i += channels) {
      sum += columns[i + (side - 1) * channels];
      out[i] = static_cast<uint8_t>(sum / (side * side));
      sum -= columns[i];
    }
  }
}

// Keeps the sum of each column of the window as it moves down, and takes the means along each row from those.
IppStatus FilterBox(ConstRows src, Rows dst, IppiSize size, size_t channels, IppiSize mask,
                    IppiPoint anchor) {
  if (const IppStatus error = CheckSquare(src, dst, size, channels, mask, anchor)) return error;

  const int side = mask.width;
  const size_t outputs = size.width * channels;
  const size_t columns = outputs + (side - 1) * channels;
  const size_t room = RoundUp(columns, kCacheLine) + 2 * kBoxRowSlack;
  const auto memory = MakeBlock<int32_t>(2 * room, Contents::kZero);
  if (!memory) return ippStsNoMemErr;
  int32_t* sums = &memory[0];
  int32_t* totals = &memory[room + kBoxRowSlack];

  const BoxKernels& kernels = Active().box;
  const auto means = channels == kC4 ? kernels.meansC4 : kernels.meansC1;
  const ConstRows window = src.From(-anchor.x, -anchor.y, channels);
  for (int y = 0; y < side; ++y) kernels.addRow(sums, window[y], columns);
  for (int y = 0; y < size.height; ++y) {
    if (y > 0) kernels.replaceRow(sums, window[y - 1], window[y - 1 + side], columns);
    if (side <= kMaxKernelBoxSide) {
      means(sums, totals, side, dst[y], outputs);
    } else {
      WideBoxMeans(sums, side, channels, dst[y], outputs);
    }
  }
  return ippStsNoErr;
}

// In strips narrow enough for their columns' histograms to stay in the cache, yet much wider than the window.
IppStatus MedianByHistograms(ConstRows window, Rows dst, IppiSize size, int side) {
  constexpr int kLeastStripWidth = 1024;
  const int stripWidth = std::min(size.width, std::max(kLeastStripWidth, 4 * side));
  const auto histograms = MakeBlock<uint16_t>(kCountsPerColumn * (stripWidth + side));
  if (!histograms) return ippStsNoMemErr;

  for (int x = 0; x < size.width; x += stripWidth) {
    const IppiSize strip{std::min(stripWidth, size.width - x), size.height};
    for (size_t c = 0; c < kC4; ++c) {
      Active().median.byHistograms({window.From(x, 0, kC4).first + c, window.step},
                                   {dst.From(x, 0, kC4).first + c, dst.step}, strip, side, histograms.get());
    }
  }
  return ippStsNoErr;
}

}  // namespace

IppStatus ippiFilterBox_8u_C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size,
                               IppiSize mask, IppiPoint anchor) {
  return FilterBox({src, srcStep}, {dst, dstStep}, size, kC1, mask, anchor);
}

IppStatus ippiFilterBox_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size,
                               IppiSize mask, IppiPoint anchor) {
  return FilterBox({src, srcStep}, {dst, dstStep}, size, kC4, mask, anchor);
}

IppStatus ippiFilterMedian_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size,
                                  IppiSize mask, IppiPoint anchor) {
  const ConstRows from{src, srcStep};
  const Rows to{dst, dstStep};
  if (const IppStatus error = CheckSquare(from, to, size, kC4, mask, anchor)) return error;

  const int r = anchor.x;
  if (r == 0) return CopyRows({from, size}, to);
  if (r > kMaxNetworkRadius) return MedianByHistograms(from.From(-r, -r, kC4), to, size, mask.width);
  Active().median.byNetwork[r - 1](from, to, size);
  return ippStsNoErr;
}
