// Starting another program. All of these may throw when memory runs out.
#pragma once

#include <string>
#include <vector>

#include "platform/system.h"

namespace telva {

using Arguments = std::vector<std::wstring>;
using OwnedProcess = Owned<void, CloseHandle>;

// The folder of the host's executable with its trailing separator, or nothing if it cannot be had in full.
std::wstring GetModuleDirectory();

std::wstring IntToWString(int value);

// Appends each argument in quotes and followed by a blank, so that a program receives it unchanged.
void BuildCommandLine(const Arguments& arguments, std::wstring& commandLine);

// Appends the worker's path and its four arguments. If the host's folder is not known the path is empty,
// which starts nothing: a bare name would be looked for in other folders.
void BuildWorkerArgs(Arguments& list, const std::wstring& source, const std::wstring& destination,
                     const std::wstring& width, const std::wstring& height);

// True if the program was started, in a hidden window. If `processOut` is not null it receives the process,
// which the caller closes.
bool RunProcess(std::wstring commandLine, bool wait, HANDLE* processOut);
bool RunCommand(const Arguments& arguments, bool wait, HANDLE* processOut);

}  // namespace telva
