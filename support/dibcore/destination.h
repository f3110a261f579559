// A save renames a new file into place, which by itself would go past all that protects the old one.
#pragma once

#include <optional>
#include <string>

#include "platform/system.h"

namespace telva {

struct Destination {
  // Nothing if something is at `path` that the caller may not write, or that is no file. May throw.
  static std::optional<Destination> Of(const wchar_t* path);

  // Gives the new file the owner, group and rights of the old one, as far as the process may. May throw.
  void PassRightsTo(FILE* file) const;

  std::wstring path;                      // On Linux, what lies behind any symbolic links.
  int permissions = kNewFilePermissions;  // To create the new file with.
};

}  // namespace telva
