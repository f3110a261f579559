// The codecs of Windows, through GDI+.
#include <cstring>

#include "dibcore/codecs.h"
#include "platform/gdiplus.h"

namespace telva {
namespace {

namespace gdip = Gdiplus::DllExports;

constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// GDI+ counts its users. Being one for the length of a call lets a host use DibCore on its own.
class GdiplusUse {
 public:
  GdiplusUse() {
    const Gdiplus::GdiplusStartupInput input;
    // The token belongs to this one startup, and the destructor gives it back only if the startup
    // succeeded.
    started_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
  }
  ~GdiplusUse() {
    if (started_) Gdiplus::GdiplusShutdown(token_);
  }
  // A copy would shut the same token down twice.
  GdiplusUse(const GdiplusUse&) = delete;
  GdiplusUse& operator=(const GdiplusUse&) = delete;

  explicit operator bool() const { return started_; }

 private:
  ULONG_PTR token_ = 0;
  bool started_ = false;
};

void ReleaseStream(IStream* stream) { stream->Release(); }

using GdiplusBitmap = Owned<Gdiplus::GpBitmap, gdip::GdipDisposeImage>;
using Stream = Owned<IStream, ReleaseStream>;

Bitmap CopyPixels(Gdiplus::GpBitmap* decoded) {
  // If a query fails its side stays 0, and ForDecoding then gives an empty bitmap.
  UINT width = 0;
  UINT height = 0;
  gdip::GdipGetImageWidth(decoded, &width);
  gdip::GdipGetImageHeight(decoded, &height);
  Bitmap image = Bitmap::ForDecoding(width, height);
  if (!image) return {};

  Gdiplus::GpRect whole(0, 0, image.Width(), image.Height());
  Gdiplus::BitmapData rows{};
  // Asking for 32-bit ARGB makes GDI+ convert from whatever format the file has.
  if (gdip::GdipBitmapLockBits(decoded, &whole, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &rows) !=
      Gdiplus::Ok) {
    return {};
  }
  // GDI+ hands out the top row first, while the bitmap stores it last. The two strides are kept
  // apart because GDI+ chooses its own; the signed row number also allows for a negative one.
  for (ptrdiff_t y = 0; y < image.Height(); ++y) {
    std::memcpy(image.RowFromTop(y), static_cast<const uint8_t*>(rows.Scan0) + y * rows.Stride,
                image.Stride());
  }
  gdip::GdipBitmapUnlockBits(decoded, &rows);
  return image;
}

bool CopyToFile(IStream* stream, FILE* file) {
  // Saving leaves the position at the end of what was written, so reading must start over.
  if (FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr))) return false;
  for (;;) {
    char bytes[16384];
    ULONG count = 0;
    if (FAILED(stream->Read(bytes, sizeof bytes, &count))) return false;
    // Reaching the end is not a failure to IStream; a count of 0 is what shows it.
    if (count == 0) return true;
    if (std::fwrite(bytes, 1, count, file) != count) return false;
  }
}

}  // namespace

Bitmap DecodeImage(const wchar_t* path, FILE* /*file*/, ImageFormat /*format*/) {
  // Declared first and so destroyed last: the image below must be disposed of before GDI+ shuts
  // down.
  const GdiplusUse gdiplus;
  Gdiplus::GpBitmap* decoded = nullptr;
  if (!gdiplus || gdip::GdipCreateBitmapFromFile(path, &decoded) != Gdiplus::Ok) return {};
  const GdiplusBitmap owner(decoded);

  // A metafile loads too, but has no pixels to lock.
  Gdiplus::ImageType type = Gdiplus::ImageTypeUnknown;
  gdip::GdipGetImageType(decoded, &type);
  // If the type query failed, the type is still unknown and the result is empty.
  return type == Gdiplus::ImageTypeBitmap ? CopyPixels(decoded) : Bitmap();
}

// Encodes into memory, so that every write to the file is one whose result is seen.
bool EncodePng(const Bitmap& bitmap, FILE* file) {
  const GdiplusUse gdiplus;
  Gdiplus::GpBitmap* view = nullptr;
  // The view uses the bitmap's own memory, without a copy. It starts at the top row, which is last
  // in memory, and the negative stride leads down the picture: at 100 pixels wide, each next row
  // lies 400 bytes earlier.
  if (!gdiplus ||
      gdip::GdipCreateBitmapFromScan0(bitmap.Width(), bitmap.Height(), -bitmap.Stride(), PixelFormat32bppARGB,
                                      bitmap.RowFromTop(0), &view) != Gdiplus::Ok) {
    return false;
  }
  const GdiplusBitmap viewOwner(view);

  IStream* stream = nullptr;
  // TRUE makes the stream free its memory when it is released for the last time.
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return false;
  const Stream streamOwner(stream);
  // The file is not touched unless the whole picture has been encoded.
  return gdip::GdipSaveImageToStream(view, stream, &kPngEncoder, nullptr) == Gdiplus::Ok &&
         CopyToFile(stream, file);
}

}  // namespace telva
