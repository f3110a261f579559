// The start-up and shut-down of GDI+. Linux has no GDI+, and both calls do nothing there.
#pragma once

#include "platform/system.h"

#ifdef _WIN32
#include <objidl.h>
// GDI+ needs the stream interfaces declared first.
#include <gdiplus.h>
#else
namespace Gdiplus {

struct GdiplusStartupInput {
  uint32_t GdiplusVersion = 1;
  void* DebugEventCallback = nullptr;
  BOOL SuppressBackgroundThread = FALSE;
  BOOL SuppressExternalCodecs = FALSE;
};

int GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void* output);
void GdiplusShutdown(ULONG_PTR token);

}  // namespace Gdiplus
#endif
