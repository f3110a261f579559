// Files by wide path.
#include <unistd.h>

#include <cstring>

#include "platform/system.h"
#include "posix/utf8.h"

using telva::DiskPath;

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
  return std::rename(DiskPath(from).Get(), DiskPath(to).Get()) == 0;
}
