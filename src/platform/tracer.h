// Tracer, the log.
#pragma once

// Formats like wprintf, with %s and %c always wide, and writes the text to standard error as UTF-8 in one
// piece; on Windows to the debugger too. Allocates nothing, and cuts the text at 4095 characters.
extern "C" void TraceLog(const wchar_t* format, ...);
