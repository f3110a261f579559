// Converting paths, and opening and removing files by wide path.
#include "platform/system.h"
#include "telva/files.h"

namespace {

constexpr int kWithTerminator = -1;

}  // namespace

int APathToUPath(const char* path, wchar_t* out, int outChars) {
  if (!path || !out) return 0;
  return MultiByteToWideChar(CP_ACP, 0, path, kWithTerminator, out, outChars);
}

int UPathToAPath(const wchar_t* path, char* out, int outBytes) {
  if (!path || !out) return 0;
  return WideCharToMultiByte(CP_ACP, 0, path, kWithTerminator, out, outBytes, nullptr, nullptr);
}

FILE* PimOpenFile(const wchar_t* path, const wchar_t* mode) {
  return path && mode ? _wfopen(path, mode) : nullptr;
}

int PimRemoveFile(const wchar_t* path) { return path && _wremove(path) == 0; }
