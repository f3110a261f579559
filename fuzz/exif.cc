// Any bytes as a file for the section reader and the Exif parser.
#include <cstdlib>
#include <span>
#include <vector>

#include "files/exif_reader.h"
#include "platform/system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const telva::File file(fmemopen(const_cast<uint8_t*>(data), size, "rb"));
  if (!file) return 0;

  telva::ExifReader reader(nullptr);
  reader.ReadSections(file.get());

  // The sanitizers cannot see one field run into the next.
  const ExifInfo& info = *reader.info;
  const std::span<const char> texts[] = {info.ExifVersion, info.Make, info.Model, info.DateTimeOriginal,
                                         info.Comment};
  for (const auto text : texts) {
    if (text.back() != '\0') std::abort();
  }

  // The copy shows them a thumbnail that reaches outside its segment.
  static std::vector<uint8_t> thumbnail;
  thumbnail.assign(info.ThumbnailData, info.ThumbnailData + info.ThumbnailSize);
  return 0;
}
