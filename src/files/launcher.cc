/*
 * Resizes an image by running a worker program in a process of its own. The worker is expected in
 * the directory of the running executable; its arguments are quoted into one command line, and it
 * is started with a hidden window and waited for. The call succeeds only if the worker starts and
 * ends with exit code 0, and a standard exception counts as failure.
 */
#include "files/launcher.h"

#include <exception>

#include "telva/files.h"

namespace telva {

std::wstring GetModuleDirectory() {
  constexpr DWORD kLongestPath = 32768;
  for (const DWORD capacity : {DWORD{MAX_PATH}, kLongestPath}) {
    std::wstring path(capacity, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), capacity);
    if (length >= capacity) continue;  // Cut short, it would name another folder.

    // If the call failed, the length is 0 and the result is an empty string. Otherwise the closing
    // separator is kept, so that a file name can be appended directly.
    path.resize(length);
    const size_t separator = path.find_last_of(kPathSeparators);
    return separator == std::wstring::npos ? path : path.substr(0, separator + 1);
  }
  return {};
}

std::wstring IntToWString(int value) { return std::to_wstring(value); }

void BuildCommandLine(const Arguments& arguments, std::wstring& commandLine) {
  for (const std::wstring& argument : arguments) {
    commandLine += L'"';

    // Backslashes are special only in front of a quote, the closing one included, and are doubled there.
    size_t backslashes = 0;
    for (const wchar_t character : argument) {
      // The run of backslashes is already written, so as many again, and one for the quote itself,
      // turn a\"b into a\\\"b.
      if (character == L'"') commandLine.append(backslashes + 1, L'\\');
      backslashes = character == L'\\' ? backslashes + 1 : 0;
      commandLine += character;
    }
    commandLine.append(backslashes, L'\\').append(L"\" ");
  }
}

void BuildWorkerArgs(Arguments& list, const std::wstring& source, const std::wstring& destination,
                     const std::wstring& width, const std::wstring& height) {
  std::wstring worker = GetModuleDirectory();
  // Without a directory the first argument stays empty, which the caller tests. A bare file name
  // would make CreateProcessW search for the program.
  if (!worker.empty()) worker += L"ScaleWorker.exe";
  list.insert(list.end(), {worker, source, destination, width, height});
}

// The command line is taken by value because CreateProcessW may write into its buffer.
bool RunProcess(std::wstring commandLine, bool wait, HANDLE* processOut) {
  wchar_t desktop[] = L"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.lpDesktop = desktop;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;

  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    return false;
  }
  OwnedProcess process(started.hProcess);
  if (wait) WaitForSingleObject(process.get(), INFINITE);
  CloseHandle(started.hThread);
  // Ownership passes to the caller here, who then has to close the handle.
  if (processOut) *processOut = process.release();
  return true;
}

bool RunCommand(const Arguments& arguments, bool wait, HANDLE* processOut) {
  std::wstring commandLine;
  BuildCommandLine(arguments, commandLine);
  return RunProcess(std::move(commandLine), wait, processOut);
}

}  // namespace telva

using namespace telva;

int ResizeImageToFileOutOfProcess(const wchar_t* sourcePath, const wchar_t* destinationPath, int width,
                                  int height) try {
  if (!sourcePath || !destinationPath) return 0;

  Arguments arguments;
  BuildWorkerArgs(arguments, sourcePath, destinationPath, IntToWString(width), IntToWString(height));
  HANDLE handle = nullptr;
  if (arguments.front().empty() || !RunCommand(arguments, /*wait=*/true, &handle)) return 0;

  const OwnedProcess worker(handle);
  DWORD exitCode = 0;
  // This needs the wait above: the exit code of a running process is STILL_ACTIVE, 259, which
  // would count as failure.
  return GetExitCodeProcess(worker.get(), &exitCode) && exitCode == 0;
} catch (const std::exception&) {
  return 0;
}
