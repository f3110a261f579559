// The line that an operation writes when one of its steps fails.
#pragma once

#include "platform/ipp_types.h"

namespace telva {

// The source file names under which the two families log.
constexpr const wchar_t* kImageIpp = L"ImageIpp";
constexpr const wchar_t* kTelvaIpp = L"TelvaIpp";

// Where a line comes from. Passing a file name where a LogSite is expected records the calling function and
// line, so a frame that several operations share can log under the name of each.
struct LogSite {
  LogSite(const wchar_t* fileName, const char* caller = __builtin_FUNCTION(),
          unsigned callerLine = __builtin_LINE())
      : file(fileName), function(caller), line(callerLine) {}

  const wchar_t* file;
  const char* function;
  unsigned line;
};

// Logs a message of the operation's own, formatted like swprintf.
void LogMessage(LogSite site, const wchar_t* format, ...);

// An operation's result: 1 for success or a warning; for an error, 0 after logging its text.
int Report(LogSite site, IppStatus status);

// Widens ANSI text into `out`, which holds `capacity` characters and a terminator. Null gives "".
const wchar_t* AnsiToWide(wchar_t* out, const char* text, int capacity);

// What follows the last backslash, or all of the path.
const wchar_t* FileNameOf(const wchar_t* path);

}  // namespace telva
