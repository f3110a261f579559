#pragma once

#include <string>
#include <string_view>

#include "platform/system.h"

namespace telva {

// A new file with a random name, removed again unless it is moved into place. It is created exclusively,
// so nothing that was there before is ever written through or removed.
class TemporaryFile {
 public:
  // In the folder of the path `neighbour`: the current directory if that is empty. Each X in `name` becomes
  // a random hexadecimal digit. May throw.
  TemporaryFile(std::wstring_view neighbour, std::wstring_view name, int permissions = kNewFilePermissions);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Null if the file could not be created.
  FILE* Stream() const { return stream_.get(); }
  const wchar_t* Path() const { return path_.c_str(); }

  // True if everything written has reached the file.
  bool Close();

  // Renames the closed file, replacing what is at `destination`.
  bool MoveTo(const wchar_t* destination);

 private:
  std::wstring path_;
  File stream_;
  bool exists_ = false;
};

}  // namespace telva
