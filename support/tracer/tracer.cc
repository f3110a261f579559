#include "platform/tracer.h"

#include <cstdarg>
#include <cwchar>

#include "tracer/output.h"

namespace {

constexpr size_t kFormatCapacity = 512;

// To standard C, %s and %c are narrow even in a wide format; this writes them as %ls and %lc.
// False if the result does not fit.
bool MarkTextAsWide(const wchar_t* format, wchar_t (&out)[kFormatCapacity]) {
  size_t used = 0;
  bool inDirective = false;
  for (; *format && used + 2 < kFormatCapacity; ++format) {
    if (inDirective) {
      if (*format == L's' || *format == L'c') out[used++] = L'l';
      inDirective = std::wcschr(L"-+ #.*0123456789", *format) != nullptr;
    } else {
      inDirective = *format == L'%';
    }
    out[used++] = *format;
  }
  out[used] = L'\0';
  return *format == L'\0';
}

}  // namespace

void TraceLog(const wchar_t* format, ...) {
  wchar_t standardFormat[kFormatCapacity];
  if (!format || !MarkTextAsWide(format, standardFormat)) return;

  wchar_t text[telva::kTraceCapacity] = {};
  va_list values;
  va_start(values, format);
  std::vswprintf(text, telva::kTraceCapacity, standardFormat, values);
  va_end(values);
  text[telva::kTraceCapacity - 1] = L'\0';
  telva::WriteTrace(text);
}
