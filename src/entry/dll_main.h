#pragma once

#include "platform/system.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved);

namespace telva {

// Shuts GDI+ down, unless that has been done since the library was loaded.
void ShutdownGdiplus();

}  // namespace telva
