// The exports of DibCore.
#include <cstring>
#include <exception>
#include <new>

#include "dibcore/codecs.h"
#include "dibcore/destination.h"
#include "platform/bitmap_rows.h"
#include "platform/dibcore.h"
#include "platform/temporary_file.h"

using namespace telva;

// What a handle points to. The image is empty until a call provides one. The functions below fail
// or do nothing on a null handle, which DibCreate returns when memory is short.
struct Dib {
  Bitmap image;
};

namespace {

// The handle keeps its old image unless there is a new one.
int Adopt(DibHandle h, Bitmap image) {
  if (!image) return 0;
  h->image = std::move(image);
  return 1;
}

Bitmap ExpandTo32(const Bitmap& image) {
  Bitmap expanded = Bitmap::Make(image.Width(), image.Height(), 32, Contents::kAny);
  for (int y = 0; y < expanded.Height(); ++y) {
    ExpandRowTo32(image.Info(), image.RowFromTop(y), expanded.RowFromTop(y), image.Width());
  }
  return expanded;
}

// The picture goes to a temporary file, which is moved to the path only once encoding and closing
// have succeeded, so a failed encoding does not touch an older file there. The rights are passed
// on before any pixel is written.
bool SavePng(const Bitmap& image, const wchar_t* path) try {
  if (!image) return false;
  const auto destination = Destination::Of(path);
  if (!destination) return false;

  // Windows leaves room for a name of this length in every folder that it creates.
  TemporaryFile file(destination->path, L"XXXXXXXX.tmp", destination->permissions);
  if (!file.Stream()) return false;
  destination->PassRightsTo(file.Stream());
  return EncodePng(image, file.Stream()) && file.Close() && file.MoveTo(destination->path.c_str());
} catch (const std::exception&) {
  return false;
}

}  // namespace

DibHandle DibCreate() { return new (std::nothrow) Dib; }

void DibDestroy(DibHandle h) { delete h; }

int DibAllocate(DibHandle h, int width, int height, int bitsPerPixel) {
  if (!h) return 0;
  h->image = {};  // First, so that its memory can serve the new image.
  // A failure here leaves the handle empty, whereas DibSetContent and DibLoadFile then keep the
  // old image.
  return Adopt(h, Bitmap::Make(width, height, bitsPerPixel, Contents::kZero));
}

int DibRecreate(DibHandle h, int width, int height, const void* /*unused*/, int bitsPerPixel) {
  return DibAllocate(h, width, height, bitsPerPixel);
}

int DibSetContent(DibHandle h, int width, int height, const void* pixels) {
  if (!h || !pixels) return 0;
  // The caller's pixels must fill the whole 32-bit bitmap in its own row layout, since no step is
  // passed. They may lie in the handle's present image, which is let go only after the copy.
  Bitmap copy = Bitmap::Make(width, height, 32, Contents::kAny);
  if (copy) std::memcpy(copy.Bits(), pixels, copy.ByteCount());
  return Adopt(h, std::move(copy));
}

int DibFill(DibHandle h, uint32_t value) {
  if (!h || !h->image) return 0;
  h->image.Fill(value);
  return 1;
}

int DibLoadFile(DibHandle h, const wchar_t* path) {
  if (!h) return 0;
  const File file = OpenForReading(path);
  if (!file) return 0;

  // A decoder may allocate for the claimed size as soon as it opens the file.
  const ImageHeader header = ReadImageHeader(file.get());
  // Only a recognised format is refused for its size here. An unknown one still goes on to
  // DecodeImage.
  if (header.format != ImageFormat::kUnknown && !header.HasAllowedSize()) return 0;
  return Adopt(h, DecodeImage(path, file.get(), header.format));
}

int DibSaveFile(DibHandle h, const wchar_t* path, const wchar_t* mimeType) {
  if (!h || !path || !mimeType || std::wcscmp(mimeType, L"image/png") != 0) return 0;
  // Other depths are saved from a 32-bit copy, so the handle's image keeps its own depth.
  return h->image.BitCount() == 32 ? SavePng(h->image, path) : SavePng(ExpandTo32(h->image), path);
}

// This pointer and the one from DibGetBits belong to the handle: fetch them again after a call
// that replaces the image.
const BITMAPINFO* DibGetInfo(DibHandle h) { return h ? h->image.Info() : nullptr; }
uint8_t* DibGetBits(DibHandle h) { return h ? h->image.Bits() : nullptr; }
int DibGetStride(DibHandle h) { return h ? h->image.Stride() : 0; }
int DibGetBitCount(DibHandle h) { return h ? h->image.BitCount() : 0; }
int DibGetWidth(DibHandle h) { return h ? h->image.Width() : 0; }
int DibGetHeight(DibHandle h) { return h ? h->image.Height() : 0; }
