#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "posix/utf8.h"
#include "tracer/output.h"

void telva::WriteTrace(const wchar_t* text) {
  char bytes[kTraceCapacity * kMaxUtf8Bytes];
  EncodeUtf8(text, bytes, sizeof bytes);
  while (write(STDERR_FILENO, bytes, std::strlen(bytes)) < 0 && errno == EINTR) {
  }
}
