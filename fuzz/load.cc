// Any bytes as a file for DibLoadFile and GetImageSize.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/dibcore.h"
#include "platform/limits.h"
#include "platform/probelib.h"

namespace {

// The path of a file in memory that holds the input.
const wchar_t* AsFile(const uint8_t* data, size_t size) {
  static const int descriptor = memfd_create("input", 0);
  static const std::wstring path = L"/proc/self/fd/" + std::to_wstring(descriptor);
  if (ftruncate(descriptor, 0) != 0 || pwrite(descriptor, data, size, 0) != static_cast<ssize_t>(size))
    std::abort();
  return path.c_str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wchar_t* path = AsFile(data, size);

  int width = 0;
  int height = 0;
  if (GetImageSize(path, &width, &height) && !telva::IsAllowedFileSize(width, height)) std::abort();

  // If the two could disagree, a small claim might get a large image past the check of the header.
  const telva::OwnedDib image(DibCreate());
  if (DibLoadFile(image.get(), path) &&
      (DibGetWidth(image.get()) != width || DibGetHeight(image.get()) != height)) {
    std::abort();
  }
  return 0;
}
