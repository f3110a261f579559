// Placing one image on another: alpha composition and borders.
#include "imageops/ImageIpp/compose.h"

#include <algorithm>

#include "imageops/failure_log.h"
#include "imageops/scratch.h"
#include "telva/compose.h"

using namespace telva;

namespace {

constexpr int kWholeSide = -1;

// The memory row of `outer` on which the bottom row of `inner` lands, when its top is `top` rows down.
int64_t BottomRow(const Image32& outer, const Image32& inner, int top) {
  return int64_t{outer.size.height} - top - inner.size.height;
}

// What the two images share along one axis. The starts mean nothing if the length is 0.
struct Overlap {
  int inBackground;
  int inOverlay;
  int length;
};

Overlap Clip(int64_t position, int overlayLength, int backgroundLength) {
  const int64_t first = std::max<int64_t>(position, 0);
  const int64_t end = std::min<int64_t>(position + overlayLength, backgroundLength);
  return {ClampToInt(first), ClampToInt(first - position), ClampToInt(std::max<int64_t>(end - first, 0))};
}

bool OverlayIsMask(IppiAlphaType type) {
  return type == ippAlphaIn || type == ippAlphaOut || type == ippAlphaInPremul || type == ippAlphaOutPremul;
}

IppStatus Compose(const Image32& a, const Image32& b, const Image32& to, IppiAlphaType type) {
  return ippiAlphaComp_8u_AC4R(a.bits, a.stride, b.bits, b.stride, to.bits, to.stride, to.size, type);
}

int ComposeAt(LogSite site, DibHandle background, DibHandle overlay, int x, int y, IppiAlphaType type) {
  const auto to = Image32::Of(background);
  const auto given = Image32::Of(overlay);
  if (!to || !given) return 0;
  const auto from = StableSource::Of(*given, *to);
  if (!from) return Report(site, ippStsErr);

  const Overlap columns = Clip(x, from->size.width, to->size.width);
  const Overlap rows = Clip(BottomRow(*to, *from, y), from->size.height, to->size.height);
  const Image32 under = to->Region({columns.inBackground, rows.inBackground, columns.length, rows.length});
  const Image32 over = from->Region({columns.inOverlay, rows.inOverlay, columns.length, rows.length});
  return Report(site,
                OverlayIsMask(type) ? Compose(under, over, under, type) : Compose(over, under, under, type));
}

int Limited(int side, int limit) { return limit == kWholeSide ? side : std::min(side, limit); }

}  // namespace

DibHandle telva::CompositeImagesOver(DibHandle top, DibHandle bottom) {
  const auto over = Image32::Of(top);
  const auto under = Image32::Of(bottom);
  if (!over || !under || over->size != under->size) return nullptr;

  auto result = NewImage::Make(over->size);
  if (!result || Compose(*over, *under, *result, ippAlphaOver) != ippStsNoErr) return nullptr;
  return result->handle.release();
}

int ImageAlphaComp(DibHandle background, DibHandle overlay, int x, int y) {
  return ComposeAt(kImageIpp, background, overlay, x, y, ippAlphaOver);
}

int ImageAlphaCompEx(DibHandle background, DibHandle overlay, int x, int y, int alphaType) {
  return ComposeAt(kImageIpp, background, overlay, x, y, static_cast<IppiAlphaType>(alphaType));
}

int MakeBorder(DibHandle dst, DibHandle src, int width, int height, int top, int left) {
  const auto to = Image32::Of(dst);
  const auto from = Image32::Of(src);
  if (!to || !from) return 0;

  // An image fits into itself only where it already lies, so that case needs no copy of the source.
  const IppiSize filled{Limited(to->size.width, width), Limited(to->size.height, height)};
  return Report(kImageIpp,
                ippiCopyReplicateBorder_8u_C4R(from->bits, from->stride, from->size, to->bits, to->stride,
                                               filled, ClampToInt(BottomRow(*to, *from, top)), left));
}
