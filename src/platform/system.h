// The calls into Windows and its C runtime. On Linux, support/posix provides as much of them as is used.
#pragma once

#include <cstdio>
#include <cwchar>

#include "platform/owned.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include "platform/system_posix.h"
#endif

namespace telva {

// The characters after which a path's file name begins.
#ifdef _WIN32
constexpr const wchar_t* kPathSeparators = L"/\\:";
#else
constexpr const wchar_t* kPathSeparators = L"/";
#endif

// What _wopen is given for an ordinary file.
#ifdef _WIN32
constexpr int kNewFilePermissions = _S_IREAD | _S_IWRITE;
#else
constexpr int kNewFilePermissions = 0666;  // Before the process's own mask.
#endif

inline void CloseFile(FILE* file) { std::fclose(file); }
using File = Owned<FILE, CloseFile>;

// Null for a null path too.
inline File OpenForReading(const wchar_t* path) { return File(path ? _wfopen(path, L"rb") : nullptr); }

}  // namespace telva
