/*
 * Creates a randomly named file in its neighbour's folder and deletes it on destruction unless
 * MoveTo has put it in place. Callers write to the stream, then call Close, which reports any
 * failed write, and only then MoveTo.
 */
#include "platform/temporary_file.h"

#include <unistd.h>

#include <random>

namespace telva {
namespace {

std::wstring WithRandomDigits(std::wstring_view pattern) {
  std::random_device random;
  std::wstring name(pattern);
  for (wchar_t& digit : name) {
    if (digit == L'X') digit = L"0123456789ABCDEF"[random() % 16];
  }
  return name;
}

}  // namespace

// Without a separator find_last_of gives npos, and adding 1 wraps to 0: the folder is empty and
// the path relative.
TemporaryFile::TemporaryFile(std::wstring_view neighbour, std::wstring_view name, int permissions)
    : path_(neighbour.substr(0, neighbour.find_last_of(kPathSeparators) + 1)) {
  path_.append(WithRandomDigits(name));

  // The C runtime of Windows has no exclusive mode for _wfopen.
  const int descriptor = _wopen(Path(), O_WRONLY | O_CREAT | O_EXCL | O_BINARY | O_NOINHERIT, permissions);
  if (descriptor < 0) return;
  exists_ = true;
  stream_.reset(fdopen(descriptor, "wb"));
  // The file exists even so, and the destructor removes it.
  if (!stream_) close(descriptor);
}

TemporaryFile::~TemporaryFile() {
  // Closed first, since Windows does not normally delete an open file.
  stream_.reset();
  if (exists_) _wremove(Path());
}

bool TemporaryFile::Close() {
  if (!stream_) return false;
  const bool written = std::fflush(stream_.get()) == 0 && std::ferror(stream_.get()) == 0;
  // fclose stands first so that it runs even after a failed write.
  return std::fclose(stream_.release()) == 0 && written;
}

bool TemporaryFile::MoveTo(const wchar_t* destination) {
  if (!MoveFileExW(Path(), destination, MOVEFILE_REPLACE_EXISTING)) return false;
  exists_ = false;
  return true;
}

}  // namespace telva
