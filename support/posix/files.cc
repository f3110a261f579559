// Files by wide path.
#include <unistd.h>

#include <climits>
#include <cstring>

#include "platform/system.h"
#include "posix/utf8.h"

namespace {

// A path as the disk spells it. One that is too long or not valid text becomes "", which names no file.
class DiskPath {
 public:
  explicit DiskPath(const wchar_t* path) {
    if (!telva::EncodeUtf8(path, bytes_, sizeof bytes_)) bytes_[0] = '\0';
  }

  const char* Get() const { return bytes_; }

 private:
  char bytes_[PATH_MAX];
};

}  // namespace

FILE* _wfopen(const wchar_t* path, const wchar_t* mode) {
  char narrowMode[32];
  if (!telva::EncodeUtf8(mode, narrowMode, sizeof narrowMode)) return nullptr;

  FILE* file = std::fopen(DiskPath(path).Get(), narrowMode);
  if (!file) return nullptr;
  fcntl(fileno(file), F_SETFD, FD_CLOEXEC);

  // Windows does not open a folder as a file.
  struct stat status {};
  if (fstat(fileno(file), &status) == 0 && !S_ISDIR(status.st_mode)) return file;
  std::fclose(file);
  return nullptr;
}

int _wopen(const wchar_t* path, int flags, int permissions) {
  return open(DiskPath(path).Get(), flags, permissions);
}

int _wremove(const wchar_t* path) { return unlink(DiskPath(path).Get()); }

int _fseeki64(FILE* file, int64_t offset, int origin) { return fseeko(file, offset, origin); }

BOOL MoveFileExW(const wchar_t* from, const wchar_t* to, DWORD /*flags*/) {
  const DiskPath source(from);
  const DiskPath destination(to);

  // A device or a pipe must not be replaced, and a private file must stay private.
  struct stat old {};
  if (stat(destination.Get(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) return FALSE;
    chmod(source.Get(), old.st_mode & ACCESSPERMS);
  }
  return std::rename(source.Get(), destination.Get()) == 0;
}
