#include <windows.h>

#include "tracer/output.h"

void telva::WriteTrace(const wchar_t* text) {
  OutputDebugStringW(text);

  // Past the C runtime, whose text mode would add a second carriage return.
  char bytes[kTraceCapacity * 3];
  const int count = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
  DWORD written = 0;
  if (count > 1) WriteFile(GetStdHandle(STD_ERROR_HANDLE), bytes, count - 1, &written, nullptr);
}
