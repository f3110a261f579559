// A host or a worker for the launcher's tests, as its first argument says:
//
//   host <source>   has the worker beside it scale the source, and exits with the call's result
//   crash           ends abnormally
//   open <number>   exits with 1 if that file descriptor is open
//   anything else   writes its arguments as wide text to the file "arguments", each with a terminator
#include <TelvaRaster.h>

#include <csignal>

#include "platform/system.h"
#include "scaleworker/wide_main.h"

int WideMain(const std::vector<std::wstring>& arguments) {
  const std::wstring& role = arguments.at(0);
  if (role == L"host") return ResizeImageToFileOutOfProcess(arguments.at(1).c_str(), L"out.png", 640, -5);
  if (role == L"crash") std::raise(SIGTERM);
  if (role == L"open") {
    struct stat status {};
    return fstat(std::stoi(arguments.at(1)), &status) == 0;
  }

  const telva::File file(std::fopen("arguments", "wb"));
  for (const std::wstring& text : arguments)
    std::fwrite(text.c_str(), sizeof(wchar_t), text.size() + 1, file.get());
  return 0;
}
