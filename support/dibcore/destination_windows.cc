#include "dibcore/destination.h"

namespace telva {

std::optional<Destination> Destination::Of(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return Destination{path};
  if (attributes & FILE_ATTRIBUTE_READONLY) return std::nullopt;

  // Only opening the file puts its access list to the test.
  const HANDLE file =
      CreateFileW(path, FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  CloseHandle(file);
  return Destination{path};
}

// Here a new file has the rights that its folder hands down.
void Destination::PassRightsTo(FILE* /*file*/) const {}

}  // namespace telva
