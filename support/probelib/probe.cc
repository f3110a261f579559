#include "common/image_header.h"
#include "platform/probelib.h"
#include "platform/system.h"

int GetImageSize(const wchar_t* path, int* width, int* height) {
  if (!width || !height) return 0;
  const telva::File file = telva::OpenForReading(path);
  if (!file) return 0;

  const telva::ImageHeader header = telva::ReadImageHeader(file.get());
  if (!header.HasAllowedSize()) return 0;
  *width = static_cast<int>(header.width);
  *height = static_cast<int>(header.height);
  return 1;
}
