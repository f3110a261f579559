// The Windows names that the project uses, declared for Linux. Include platform/system.h instead.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>

using BOOL = int;
using DWORD = uint32_t;
using HINSTANCE = void*;
using ULONG_PTR = uintptr_t;

#define WINAPI
#define FALSE 0
#define TRUE 1

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;

// The ANSI code page is Windows-1252. The length must be -1: the text up to and with its terminator.
constexpr unsigned CP_ACP = 0;
int MultiByteToWideChar(unsigned codePage, DWORD flags, const char* text, int length, wchar_t* out,
                        int capacity);
int WideCharToMultiByte(unsigned codePage, DWORD flags, const wchar_t* text, int length, char* out,
                        int capacity, const char* defaultChar, BOOL* usedDefaultChar);

// Paths reach the disk as UTF-8. Files are never inherited by a started program.
constexpr int O_BINARY = 0;
constexpr int O_NOINHERIT = O_CLOEXEC;
FILE* _wfopen(const wchar_t* path, const wchar_t* mode);
int _wopen(const wchar_t* path, int flags, int permissions);
int _wremove(const wchar_t* path);
int _fseeki64(FILE* file, int64_t offset, int origin);

constexpr DWORD MOVEFILE_REPLACE_EXISTING = 1;
BOOL MoveFileExW(const wchar_t* from, const wchar_t* to, DWORD flags);
