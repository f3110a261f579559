#pragma once

namespace telva::ipp {

// Each set includes the ones before it. SSSE3 is the least that the library runs on.
enum class Isa { kSsse3, kAvx2, kAvx512 };

// The best set that both the processor and the operating system support.
extern "C" Isa DetectIsa();

}  // namespace telva::ipp
