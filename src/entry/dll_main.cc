#include "entry/dll_main.h"

#include "platform/gdiplus.h"
#include "platform/ipp.h"

namespace {

ULONG_PTR gdiplusToken = 0;
bool gdiplusShutDown = false;

// No operation uses GDI+ itself and some kernel table is always in place, so neither status matters.
void StartUp() {
  const Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&gdiplusToken, &input, nullptr);
  gdiplusShutDown = false;
  ippInit();
}

}  // namespace

void telva::ShutdownGdiplus() {
  if (gdiplusShutDown) return;
  Gdiplus::GdiplusShutdown(gdiplusToken);
  gdiplusShutDown = true;
}

BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) StartUp();
  if (reason == DLL_PROCESS_DETACH) telva::ShutdownGdiplus();
  return TRUE;
}
