/*
 * Drives DllMain by hand through a load and an unload and counts, by way of the linker's --wrap
 * symbols, how often GDI+ is really shut down.
 */
#include <gtest/gtest.h>

#include "entry/dll_main.h"
#include "platform/gdiplus.h"

namespace {

int shutDowns = 0;

}  // namespace

// The two systems spell the name apart; tests/CMakeLists.txt knows both.
extern "C" void RealGdiplusShutdown(ULONG_PTR token) asm("__real_" GDIPLUS_SHUTDOWN);
extern "C" void CountGdiplusShutdown(ULONG_PTR token) asm("__wrap_" GDIPLUS_SHUTDOWN);

void CountGdiplusShutdown(ULONG_PTR token) {
  ++shutDowns;
  RealGdiplusShutdown(token);
}

namespace {

TEST(Entry, GdiplusIsShutDownOnceForEachLoad) {
  constexpr DWORD kThreadDetach = 3;
  for (const bool early : {false, true}) {
    shutDowns = 0;
    EXPECT_EQ(DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr), TRUE);
    EXPECT_EQ(DllMain(nullptr, kThreadDetach, nullptr), TRUE);
    // Detaching after an early shutdown must not shut down a second time, so both rounds end with
    // a count of 1.
    if (early) telva::ShutdownGdiplus();
    EXPECT_EQ(shutDowns, early ? 1 : 0);
    EXPECT_EQ(DllMain(nullptr, DLL_PROCESS_DETACH, nullptr), TRUE);
    EXPECT_EQ(shutDowns, 1);
  }
}

}  // namespace
