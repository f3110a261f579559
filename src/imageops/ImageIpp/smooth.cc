// The smoothing filters and the sharpen. Each works on a canvas on which the source's edges are repeated.
#include "imageops/failure_log.h"
#include "imageops/scratch.h"
#include "telva/filters.h"

using namespace telva;

namespace {

enum SmoothKind { kBox = 0, kMedian = 1, kMedianHorz = 2, kMedianVert = 3, kMedianCross = 4, kGauss = 5 };

using SquareFilter = decltype(ippiFilterBox_8u_C4R);
using PassFilter = decltype(ippiFilterGauss_8u_C4R);

// Calls `work` with the source as it lies on a canvas, inside a ring of repeated edge pixels.
template <class Work>
IppStatus OnCanvas(const Image32& from, IppiSize ring, Work work) {
  const auto canvas = Canvas::Make(Grown(from.size, ring.width, ring.height));
  if (!canvas) return ippStsErr;

  const IppStatus status = ippiCopyReplicateBorder_8u_C4R(
      from.bits, from.stride, from.size, canvas->bits, canvas->stride, canvas->size, ring.height, ring.width);
  if (Failed(status)) return status;
  return work(canvas->Region({ring.width, ring.height, from.size.width, from.size.height}));
}

// One pass with a square of radius r, from the canvas straight into the destination.
int FilterSquare(LogSite site, DibHandle dst, DibHandle src, int r, SquareFilter filter) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || r < 0 || !from->Holds(to->size)) return 0;

  return Report(site, OnCanvas(*from, {r, r}, [&](const Image32& interior) {
                  return filter(interior.bits, interior.stride, to->bits, to->stride, to->size,
                                Grown({1, 1}, r), {r, r});
                }));
}

struct Pass {
  PassFilter* filter;
  IppiMaskSize mask;
  bool blackensDestination = false;
};

// n passes on the canvas, whose ring stays as it is, and then one copy into the destination.
int FilterRepeatedly(LogSite site, DibHandle dst, DibHandle src, int n, Pass pass) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || n < 0 || !to->Holds(from->size)) return 0;

  return Report(site, OnCanvas(*from, ReachOf(pass.mask), [&](const Image32& interior) {
                  // Not the source, which must outlast a failing pass and is about to be covered anyway.
                  if (pass.blackensDestination && dst != src) DibFill(dst, kOpaqueBlack);

                  for (int i = 0; i < n; ++i) {
                    const IppStatus status = pass.filter(interior.bits, interior.stride, interior.bits,
                                                         interior.stride, interior.size, pass.mask);
                    if (Failed(status)) return status;
                  }
                  return Copy(interior, *to);
                }));
}

int FilterBox(DibHandle dst, DibHandle src, int r) {
  return FilterSquare(kImageIpp, dst, src, r, ippiFilterBox_8u_C4R);
}

int FilterMedian(DibHandle dst, DibHandle src, int r) {
  return FilterSquare(kImageIpp, dst, src, r, ippiFilterMedian_8u_C4R);
}

int FilterMediaHorz(DibHandle dst, DibHandle src, int n) {
  return FilterRepeatedly(kImageIpp, dst, src, n, {ippiFilterMedianHoriz_8u_C4R, ippMskSize3x1});
}

int FilterMediaVert(DibHandle dst, DibHandle src, int n) {
  return FilterRepeatedly(kImageIpp, dst, src, n, {ippiFilterMedianVert_8u_C4R, ippMskSize1x3});
}

int FilterMediaCross(DibHandle dst, DibHandle src, int n) {
  constexpr Pass kPass{
      .filter = ippiFilterMedianCross_8u_AC4R, .mask = ippMskSize3x3, .blackensDestination = true};
  return FilterRepeatedly(kImageIpp, dst, src, n, kPass);
}

int FilterGauss(DibHandle dst, DibHandle src, int n) {
  return FilterRepeatedly(kImageIpp, dst, src, n, {ippiFilterGauss_8u_C4R, ippMskSize3x3});
}

IppStatus SharpenPass(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, IppiSize size,
                      IppiMaskSize /*mask*/) {
  return ippiFilterSharpen_8u_C4R(src, srcStep, dst, dstStep, size);
}

}  // namespace

int SmoothImage(DibHandle dst, DibHandle src, int kind, int n) {
  switch (kind) {
    case kBox:
      return FilterBox(dst, src, n);
    case kMedianHorz:
      return FilterMediaHorz(dst, src, n);
    case kMedianVert:
      return FilterMediaVert(dst, src, n);
    case kMedianCross:
      return FilterMediaCross(dst, src, n);
    case kGauss:
      return FilterGauss(dst, src, n);
    case kMedian:
    default:
      return FilterMedian(dst, src, n);
  }
}

int FilterSharpen(DibHandle dst, DibHandle src, int n) {
  return FilterRepeatedly(kImageIpp, dst, src, n, {SharpenPass, ippMskSize3x3});
}
