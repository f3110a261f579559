// Small edits that log nothing.
#include "imageops/image.h"
#include "platform/limits.h"
#include "platform/pixel_runs.h"
#include "telva/edits.h"

using namespace telva;

void DIChangeAlphaWithValue(uint8_t* bits, const BITMAPINFOHEADER* header, uint8_t alpha) {
  if (!bits || !header || header->biBitCount != kPixelBits) return;
  if (!FitsOneBlock(int64_t{header->biWidth} * kPixelBytes, header->biHeight)) return;

  SetAlpha(bits, static_cast<size_t>(header->biWidth) * header->biHeight, alpha);
}

void DIMakeBlackOnTransPixel(DibHandle dst, DibHandle src) {
  const auto to = Image32::Of(dst);
  const auto from = Image32::Of(src);
  if (!to || !from || !from->Holds(to->size)) return;

  BlackenTransparent(from->bits, to->bits, to->PixelCount());
}

int DIChangeContent(DibHandle h, int width, int height, void* pixels) {
  if (!h || !pixels) return 0;

  if (!DibGetInfo(h)) DibRecreate(h, 1, 1, pixels, kPixelBits);
  return DibSetContent(h, width, height, pixels) ? 1 : 0;
}

int DIReset(DibHandle h) { return h ? DibRecreate(h, 1, 1, h, kPixelBits) : 0; }
