// Stretching, fitting between bars, and scaling into a new image.
#include <algorithm>

#include "imageops/failure_log.h"
#include "imageops/image.h"
#include "platform/memory_pool.h"
#include "telva/geometry.h"

using namespace telva;

namespace {

enum ResizeMode { kStretch = 0, kLetterBox = 1 };

// The buffer query and the resize must use the same flags, or the buffer may not suit the work.
constexpr int kInterpolation = IPPI_INTER_LINEAR | IPPI_ANTIALIASING;
// In bytes: 100 x 2^20 = 104,857,600. A larger buffer is only logged, and the resize still goes
// ahead.
constexpr int kSuspiciousWorkBufSize = 100 << 20;

IppStatus QueryWorkBufSize(const Image32& from, IppiRect target, int* nWorkBufSize) {
  return ippiResizeGetBufSize(WholeOf(from.size), target, kPixelBytes, kInterpolation, nWorkBufSize);
}

// Scales the whole source onto `target`. A buffer that cannot be had is the resize's null-pointer error.
IppStatus Resize(const Image32& from, const Image32& to, IppiRect target, double xFactor, double yFactor,
                 int nWorkBufSize) {
  const Owned<uint8_t, TelvaFree> buffer(static_cast<uint8_t*>(TelvaMalloc(nWorkBufSize)));
  // The shifts are the target's corner, because position x lands on x * factor + shift and the
  // source's corner has to land there.
  return ippiResizeSqrPixel_8u_C4R(from.bits, from.size, from.stride, WholeOf(from.size), to.bits, to.stride,
                                   target, xFactor, yFactor, target.x, target.y, kInterpolation,
                                   buffer.get());
}

double Ratio(int to, int from) { return static_cast<double>(to) / from; }

int ippResizeEx(DibHandle src, DibHandle dst) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to) {
    LogMessage(kTelvaIpp, L"input EINVAL");
    return 0;
  }

  const auto [sW, sH] = from->size;
  const auto [dW, dH] = to->size;
  int nWorkBufSize = 0;
  const IppStatus status = QueryWorkBufSize(*from, WholeOf(to->size), &nWorkBufSize);
  if (status != ippStsNoErr || nWorkBufSize <= 0) {
    LogMessage(kTelvaIpp, L"ippStsNoErr:%d", status);
    return 0;
  }
  if (nWorkBufSize > kSuspiciousWorkBufSize) {
    LogMessage(kTelvaIpp, L"Telva:Maybe invalid nWorkBufSize : %d ", nWorkBufSize);
    LogMessage(kTelvaIpp, L"Telva:srcWidth:%d, srcHeight:%d, dstWidth:%d, dstHeight:%d \n", sW, sH, dW, dH);
  }
  return Resize(*from, *to, WholeOf(to->size), Ratio(dW, sW), Ratio(dH, sH), nWorkBufSize) == ippStsNoErr;
}

int ResizeLetterBox(DibHandle dst, DibHandle src) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to) return 0;

  const auto [sW, sH] = from->size;
  const auto [dW, dH] = to->size;
  // A 400 x 200 source in a 300 x 300 destination has ratios 0.75 and 1.5. The smaller one, 0.75,
  // gives 300 x 150 at (0, 75), and rows 0 to 74 and 225 to 299 keep what they held.
  const double scale = std::min(Ratio(dW, sW), Ratio(dH, sH));
  // Truncating keeps the target within the scaled source, which has to cover it. A side that
  // shrinks below one pixel becomes 0, which the primitives refuse as a size error.
  const int newW = static_cast<int>(sW * scale);
  const int newH = static_cast<int>(sH * scale);
  const IppiRect target{(dW - newW) / 2, (dH - newH) / 2, newW, newH};

  int nWorkBufSize = 0;
  if (!Report(kTelvaIpp, QueryWorkBufSize(*from, target, &nWorkBufSize))) return 0;
  return Report(kTelvaIpp, Resize(*from, *to, target, scale, scale, nWorkBufSize));
}

}  // namespace

int ippResize(DibHandle src, DibHandle dst, int mode) {
  if (mode == kStretch) return ippResizeEx(src, dst);
  if (mode == kLetterBox) return ResizeLetterBox(dst, src);
  return 0;
}

DibHandle ippResizeScale(DibHandle src, double xFactor, double yFactor) {
  const auto from = Image32::Of(src);
  // Written as negated comparisons so that NaN is refused too.
  if (!from || !(xFactor > 0) || !(yFactor > 0)) return nullptr;

  IppiRect target{};
  // With no shift the target starts at (0, 0). A side of 10 pixels at 0.33 spans 3.3 and covers
  // the centres 0.5, 1.5 and 2.5, so it becomes 3; a side of 1 at 0.3 covers none, and the call
  // gives null.
  if (ippiGetResizeRect(WholeOf(from->size), &target, xFactor, yFactor, 0, 0, IPPI_INTER_LINEAR) !=
      ippStsNoErr) {
    return nullptr;
  }
  auto result = NewImage::Make(SizeOf(target));
  if (!result) return nullptr;

  int nWorkBufSize = 0;
  if (QueryWorkBufSize(*from, target, &nWorkBufSize) != ippStsNoErr || nWorkBufSize <= 0) return nullptr;
  if (Failed(Resize(*from, *result, target, xFactor, yFactor, nWorkBufSize))) return nullptr;
  return result->handle.release();
}
