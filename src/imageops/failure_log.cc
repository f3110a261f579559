/*
 * Turns a failed step into one trace line that names the file, line and function it came from.
 * Report lets successes and warnings pass and hands the text of an error to LogMessage, which
 * formats it and writes the line. AnsiToWide widens the narrow texts of both.
 */
#include "imageops/failure_log.h"

#include <cstdarg>
#include <cwchar>

#include "platform/ipp.h"
#include "platform/system.h"
#include "platform/tracer.h"

namespace telva {
namespace {

// The buffers are on the stack, since the failure may well be that memory has run out.
constexpr int kMaxMessageLength = 2047;
constexpr int kMaxNameLength = 63;

}  // namespace

void LogMessage(LogSite site, const wchar_t* format, ...) {
  wchar_t message[kMaxMessageLength + 1] = {};
  va_list values;
  va_start(values, format);
  std::vswprintf(message, std::size(message), format, values);
  va_end(values);
  // Ends the text whatever vswprintf left behind when the message did not fit.
  message[kMaxMessageLength] = L'\0';

  wchar_t function[kMaxNameLength + 1] = {};
  TraceLog(L"%s(%u)_%s()_%s\r\n", FileNameOf(site.file), site.line,
           AnsiToWide(function, site.function, kMaxNameLength), message);
}

int Report(LogSite site, IppStatus status) {
  if (!Failed(status)) return 1;

  wchar_t text[kMaxMessageLength + 1] = {};
  LogMessage(site, L"%ls", AnsiToWide(text, ippGetStatusString(status), kMaxMessageLength));
  return 0;
}

const wchar_t* AnsiToWide(wchar_t* out, const char* text, int capacity) {
  if (!text) return L"";
  MultiByteToWideChar(CP_ACP, 0, text, -1, out, capacity);
  // Needed when the text overfills `out`: the conversion then stops without a terminator.
  out[capacity] = L'\0';
  return out;
}

const wchar_t* FileNameOf(const wchar_t* path) {
  const wchar_t* backslash = std::wcsrchr(path, L'\\');
  return backslash ? backslash + 1 : path;
}

}  // namespace telva
