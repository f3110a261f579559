// Handing a JPEG file's Exif record and thumbnail to the host.
#include <cstring>
#include <exception>
#include <utility>

#include "files/exif_reader.h"
#include "platform/dibcore.h"
#include "platform/probelib.h"
#include "platform/temporary_file.h"

using namespace telva;

namespace {

constexpr size_t kHostBytes = offsetof(ExifInfo, Comment) + sizeof ExifInfo::Comment;

// A few bytes can claim a picture that takes seconds and gigabytes to decode, in the host's own process.
constexpr int64_t kMaxThumbnailPixels = int64_t{1} << 22;

// Hosts are compiled against this layout.
static_assert(kHostBytes == 1196 && sizeof(ExifInfo) == 1216);
static_assert(offsetof(ExifInfo, ExifVersion) == 0);
static_assert(offsetof(ExifInfo, Make) == 5);
static_assert(offsetof(ExifInfo, Model) == 37);
static_assert(offsetof(ExifInfo, DateTimeOriginal) == 77);
static_assert(offsetof(ExifInfo, Height) == 100);
static_assert(offsetof(ExifInfo, Width) == 104);
static_assert(offsetof(ExifInfo, Orientation) == 108);
static_assert(offsetof(ExifInfo, IsColor) == 112);
static_assert(offsetof(ExifInfo, FrameMarker) == 116);
static_assert(offsetof(ExifInfo, FlashFired) == 120);
static_assert(offsetof(ExifInfo, FocalLength) == 124);
static_assert(offsetof(ExifInfo, ExposureTime) == 128);
static_assert(offsetof(ExifInfo, FNumber) == 132);
static_assert(offsetof(ExifInfo, SubjectDistance) == 136);
static_assert(offsetof(ExifInfo, SensorWidth) == 140);
static_assert(offsetof(ExifInfo, ExposureBias) == 144);
static_assert(offsetof(ExifInfo, LightSource) == 148);
static_assert(offsetof(ExifInfo, MeteringMode) == 152);
static_assert(offsetof(ExifInfo, ExposureProgram) == 156);
static_assert(offsetof(ExifInfo, IsoSpeed) == 160);
static_assert(offsetof(ExifInfo, CompressedBitsPerPixel) == 164);
static_assert(offsetof(ExifInfo, FocalPlaneXResolution) == 168);
static_assert(offsetof(ExifInfo, FocalPlaneYResolution) == 172);
static_assert(offsetof(ExifInfo, FocalPlaneUnit) == 176);
static_assert(offsetof(ExifInfo, XResolution) == 180);
static_assert(offsetof(ExifInfo, YResolution) == 184);
static_assert(offsetof(ExifInfo, ResolutionUnit) == 188);
static_assert(offsetof(ExifInfo, BrightnessValue) == 192);
static_assert(offsetof(ExifInfo, Comment) == 196);
static_assert(offsetof(ExifInfo, ThumbnailData) == 1200);
static_assert(offsetof(ExifInfo, ThumbnailSize) == 1208);
static_assert(offsetof(ExifInfo, ExifParsed) == 1212);

void Clear(DibHandle& slot) { DibDestroy(std::exchange(slot, nullptr)); }

bool HasThumbnailSize(const ExifInfo& record, const wchar_t* path) {
  // A TIFF stream can show one size to the probe and another to the decoder of Windows.
  if (record.ThumbnailData[0] == 'I' || record.ThumbnailData[0] == 'M') return false;

  int width = 0;
  int height = 0;
  return GetImageSize(path, &width, &height) && int64_t{width} * height <= kMaxThumbnailPixels;
}

// DibCore decodes nothing but files. False leaves the slot as it was.
bool LoadThumbnail(const ExifInfo& record, DibHandle& slot) try {
  if (record.ThumbnailSize == 0) {
    Clear(slot);
    return true;
  }

  TemporaryFile file(L"", L"{XXXXXXXX-XXXX-4XXX-8XXX-XXXXXXXXXXXX}.jpg");
  if (!file.Stream() || std::fwrite(record.ThumbnailData, record.ThumbnailSize, 1, file.Stream()) != 1 ||
      !file.Close()) {
    return false;
  }

  if (!slot) slot = DibCreate();
  if (!slot) return false;
  if (!HasThumbnailSize(record, file.Path()) || !DibLoadFile(slot, file.Path())) {
    Clear(slot);  // It would still show the previous file's picture.
  }
  return true;
} catch (const std::exception&) {
  return false;
}

}  // namespace

int GetExifInfo(const wchar_t* path, ExifInfo* info, DibHandle* thumbnail) {
  File file = OpenForReading(path);
  if (!file) return 0;

  ExifInfo record;
  std::memset(&record, 0, sizeof record);  // The padding reaches the host too.
  ExifReader reader(&record);
  reader.ReadSections(file.get());  // Damage behind the Exif block does not spoil it.
  file.reset();
  if (!record.ExifParsed || reader.outOfMemory) return 0;

  if (info) std::memcpy(info, &record, kHostBytes);
  return !thumbnail || LoadThumbnail(record, *thumbnail);
}
