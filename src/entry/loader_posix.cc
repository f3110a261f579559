// Has the Linux loader call DllMain as the Windows loader does.
#include "entry/dll_main.h"

namespace {

[[gnu::constructor]] void OnLoad() { DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr); }
[[gnu::destructor]] void OnUnload() { DllMain(nullptr, DLL_PROCESS_DETACH, nullptr); }

}  // namespace
