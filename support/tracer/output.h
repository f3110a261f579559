#pragma once

#include <cstddef>

namespace telva {

// In characters, with the terminator.
constexpr size_t kTraceCapacity = 4096;

// One write keeps the lines of different threads apart.
void WriteTrace(const wchar_t* text);

}  // namespace telva
