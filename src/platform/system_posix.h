// The Windows names that the project uses, declared for Linux. Include platform/system.h instead.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>

using BOOL = int;
using DWORD = uint32_t;
using HANDLE = void*;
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

// Only for the running program: the module must be null. A result of `capacity` means that it did not fit.
constexpr DWORD MAX_PATH = 260;
DWORD GetModuleFileNameW(HINSTANCE module, wchar_t* out, DWORD capacity);

// There are no windows to hide here, so the start-up record has no effect.
constexpr DWORD STARTF_USESHOWWINDOW = 1;
constexpr uint16_t SW_HIDE = 0;
struct STARTUPINFOW {
  DWORD cb;
  wchar_t* lpDesktop;
  DWORD dwFlags;
  uint16_t wShowWindow;
};
struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
};

// The command line's first argument is the program's path; no shell reads it and no folder is searched. The
// program gets the caller's environment, current directory and three standard streams, and no other file.
BOOL CreateProcessW(const wchar_t* application, wchar_t* commandLine, void* processAttributes,
                    void* threadAttributes, BOOL inheritHandles, DWORD flags, void* environment,
                    const wchar_t* directory, STARTUPINFOW* startup, PROCESS_INFORMATION* started);

// The time-out must be INFINITE. A process that a signal ends has the exit code 128 plus its number. One that
// is still running when its handle is closed stays in the process table until the caller ends.
constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD STILL_ACTIVE = 259;
DWORD WaitForSingleObject(HANDLE process, DWORD milliseconds);
BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);
BOOL CloseHandle(HANDLE handle);
