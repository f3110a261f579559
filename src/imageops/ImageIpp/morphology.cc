// 3 x 3 morphology. A pass reads the pixels around those it writes, so it works inside the outer ring.
#include <algorithm>

#include "imageops/failure_log.h"
#include "imageops/scratch.h"
#include "platform/pixel_runs.h"
#include "telva/filters.h"

using namespace telva;

namespace {

enum MorphOperation { kOpen = 0, kClose = 1, kGradient = 2, kDilate = 3, kErode = 4 };

using Primitive = decltype(ippiErode3x3_8u_C4R);

// Runs a primitive over the source less a ring of `inset` pixels, into the same place of the destination.
IppStatus Inside(int inset, const Image32& to, const Image32& from, Primitive primitive) {
  const Image32 region = from.Inset(inset);
  return primitive(region.bits, from.stride, to.Inset(inset).bits, to.stride, region.size);
}

int DilateImageOne(DibHandle dst, DibHandle src, int k) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  return from && to && Report(kImageIpp, Inside(k, *to, *from, ippiDilate3x3_8u_C4R));
}

int ErodeImageOne(DibHandle dst, DibHandle src) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  return from && to && Report(kImageIpp, Inside(1, *to, *from, ippiErode3x3_8u_C4R));
}

// Makes n passes back and forth, the first from `temporary` into `dst`, and leaves the result in `dst`.
// `pass` takes its destination, its source and the number of passes left, its own included.
template <class Pass>
bool Alternate(DibHandle dst, const Image32& to, const NewImage& temporary, int n, Pass pass) {
  DibHandle written = temporary.handle.get();
  DibHandle next = dst;
  for (int left = n; left > 0; --left) {
    if (!pass(next, written, left)) return false;
    std::swap(written, next);
  }
  return written == dst || !Failed(Copy(temporary, to));
}

// Once every value has had time to cross the image, more passes change nothing. Keeps n odd or even.
int UsefulPasses(int n, IppiSize size) {
  const int enough = 2 * (std::max(size.width, size.height) / 2 + 2);
  return std::min(n, enough + n % 2);
}

IppStatus Morph(const Image32& to, const Image32& from, int op, IppiMorphAdvState* state) {
  const auto withBorder = [&](decltype(ippiMorphOpenBorder_8u_C4R) primitive) {
    constexpr uint8_t kUnusedBorderValue[kPixelBytes] = {};
    const Image32 region = from.Inset(1);
    return primitive(region.bits, from.stride, to.Inset(1).bits, to.stride, region.size, ippBorderRepl,
                     kUnusedBorderValue, state);
  };
  switch (op) {
    case kOpen:
      return withBorder(ippiMorphOpenBorder_8u_C4R);
    case kClose:
      return withBorder(ippiMorphCloseBorder_8u_C4R);
    case kGradient:
      return withBorder(ippiMorphGradientBorder_8u_C4R);
    case kDilate:
      return Inside(1, to, from, ippiDilate3x3_8u_AC4R);
    case kErode:
      return Inside(1, to, from, ippiErode3x3_8u_AC4R);
    default:
      return ippStsErr;
  }
}

}  // namespace

int DilateImage(DibHandle dst, DibHandle src, int n) {
  const auto from = Image32::Of(src);
  if (!dst || !from || n < 0) return 0;
  if (n == 0) {
    const auto to = DibGetBits(dst) ? Image32::Of(dst) : Image32::Allocate(dst, from->size);
    return to && to->Holds(from->size) && !Failed(Copy(*from, *to));
  }

  const Replacement result(dst, src);
  const auto to = result.Allocate(Grown(from->size, n));
  if (!to) return 0;
  const auto temporary = NewImage::Make(to->size);
  if (!temporary || Failed(Copy(*from, temporary->Inset(n)))) return 0;

  // Each pass is inset by the number of passes left, so it writes only where the shape can have reached.
  return Alternate(result.Handle(), *to, *temporary, n, DilateImageOne) && !Failed(result.Commit());
}

int DilateImageI(DibHandle image, int n) {
  const auto whole = Image32::Of(image);
  if (!whole) return 0;

  const Image32 interior = whole->Inset(1);
  return n <= 0 || !Failed(ippiDilate3x3_8u_C4IR(interior.bits, interior.stride, interior.size,
                                                 UsefulPasses(n, whole->size)));
}

int ErodeImage(DibHandle dst, DibHandle src, int n) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || n < 0 || !to->Holds(from->size)) return 0;
  if (n == 0) return !Failed(Copy(*from, *to));
  if (n == 1) return ErodeImageOne(dst, src);
  if (to->size != from->size) return 0;

  const auto temporary = NewImage::Make(from->size);
  if (!temporary || Failed(Copy(*from, *temporary))) return 0;
  return Alternate(dst, *to, *temporary, UsefulPasses(n, from->size),
                   [](DibHandle into, DibHandle outOf, int /*left*/) { return ErodeImageOne(into, outOf); });
}

int MorphImage(DibHandle dst, DibHandle src, int op) {
  const auto from = Image32::Of(src);
  const auto to = Image32::Of(dst);
  if (!from || !to || to->size != from->size) return 0;

  constexpr uint8_t kFullSquare[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  IppiMorphAdvState* made = nullptr;
  const IppStatus status =
      ippiMorphAdvInitAlloc_8u_C4R(&made, from->Inset(1).size, kFullSquare, {3, 3}, {1, 1});
  const Owned<IppiMorphAdvState, ippiMorphAdvFree> state(made);
  if (!Report(kImageIpp, status)) return 0;

  const auto source = StableSource::Of(*from, *to);
  if (!Report(kImageIpp, source ? Morph(*to, *source, op, state.get()) : ippStsErr)) return 0;
  if (op == kGradient) CopyAlpha(source->bits, to->bits, to->PixelCount());
  return 1;
}
