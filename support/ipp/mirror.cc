// Mirroring, into another image or in place.
#include "ipp/mirror.h"

#include <algorithm>
#include <cstring>

#include "ipp/kernels.h"
#include "platform/ipp.h"

using namespace telva::ipp;

namespace {

constexpr size_t kChunkPixels = 1024;

void CopyPixels(const uint8_t* src, uint8_t* dst, size_t count) { std::memcpy(dst, src, count * kC4); }

// Exchanges two runs that do not overlap.
void SwapRuns(uint8_t* a, uint8_t* b, size_t count, bool reversing) {
  const RowKernel move = reversing ? Active().mirror.reversePixels : CopyPixels;
  alignas(64) uint8_t held[kChunkPixels * kC4];
  for (size_t done = 0; done < count; done += kChunkPixels) {
    const size_t chunk = std::min(kChunkPixels, count - done);
    uint8_t* inA = a + done * kC4;
    // Reversing pairs the front of one run with the back of the other: of 2500 pixels, the first
    // 1024 of a trade with 1476 to 2499 of b, and the last 452 with 0 to 451.
    uint8_t* inB = b + (reversing ? count - done - chunk : done) * kC4;
    move(inA, held, chunk);
    move(inB, inA, chunk);
    // The first move has already reversed what is held, so a plain copy finishes the exchange.
    CopyPixels(held, inB, chunk);
  }
}

void MirrorInPlace(Rows image, IppiSize size, bool reverseRows, bool reverseColumns) {
  const size_t width = size.width;
  for (int y = 0; y < size.height; ++y) {
    const int partner = reverseRows ? size.height - 1 - y : y;
    // A pair of rows is exchanged only from its upper row; a second exchange would undo the first.
    if (y < partner) {
      SwapRuns(image[y], image[partner], width, reverseColumns);
    } else if (y == partner && reverseColumns) {
      // A row that is its own partner trades its halves. Of 5 pixels, 0 and 1 trade with 3 and 4,
      // and the middle one stays.
      SwapRuns(image[y], image[y] + (width - width / 2) * kC4, width / 2, true);
    }
  }
}

}  // namespace

void telva::ipp::ReverseColumns(ConstRows src, Rows dst, IppiSize size) {
  const RowKernel reverse = Active().mirror.reversePixels;
  for (int y = 0; y < size.height; ++y) reverse(src[y], dst[y], size.width);
}

IppStatus ippiMirror_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size,
                            IppiAxis axis) {
  ConstRows from{src, srcStep};
  const Rows to{dst, dstStep};
  if (const IppStatus error = Check({{from, size}, {to, size}})) return error;

  const bool reverseRows = axis == ippAxsHorizontal || axis == ippAxsBoth;
  const bool reverseColumns = axis == ippAxsVertical || axis == ippAxsBoth;
  if (!reverseRows && !reverseColumns) return ippStsMirrorFlipErr;
  if ((reverseRows && size.height < 2) || (reverseColumns && size.width < 2)) return ippStsSizeErr;

  if (src == dst) {
    // In place, one step has to serve for both reading and writing.
    if (srcStep != dstStep) return ippStsStepErr;
    MirrorInPlace(to, size, reverseRows, reverseColumns);
    return ippStsNoErr;
  }
  // Reading from the last row up turns the image over, so the copies below need no case for it.
  if (reverseRows) from = from.Reversed(size.height);
  if (!reverseColumns) return CopyRows({from, size}, to);
  ReverseColumns(from, to, size);
  return ippStsNoErr;
}
