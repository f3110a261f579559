#pragma once

#include <climits>
#include <cstddef>
#include <string_view>

namespace telva {

constexpr size_t kMaxUtf8Bytes = 4;

// Writes the text and a terminator, and returns whether all of it fitted and was valid. A character that
// has no UTF-8 form is written as '?'. Allocates nothing.
bool EncodeUtf8(std::wstring_view text, char* out, size_t capacity);

// The reverse. A byte that is not part of valid UTF-8 becomes U+DC80 to U+DCFF, which EncodeUtf8 turns
// back, so that any file name survives the round trip.
bool DecodeUtf8(std::string_view text, wchar_t* out, size_t capacity);

// A path as the disk spells it. One that is too long or not valid text becomes "", which names no file.
class DiskPath {
 public:
  explicit DiskPath(const wchar_t* path) {
    if (!EncodeUtf8(path, bytes_, sizeof bytes_)) bytes_[0] = '\0';
  }

  const char* Get() const { return bytes_; }

 private:
  char bytes_[PATH_MAX];
};

}  // namespace telva
