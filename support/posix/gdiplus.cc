#include "platform/gdiplus.h"

int Gdiplus::GdiplusStartup(ULONG_PTR* /*token*/, const GdiplusStartupInput* /*input*/, void* /*output*/) {
  return 0;
}

void Gdiplus::GdiplusShutdown(ULONG_PTR /*token*/) {}
