/*
 * Grades the processor by its feature bits, granting a level only when every feature in that
 * level's group is present.
 */
#include "ipp/cpu.h"

namespace telva::ipp {

Isa DetectIsa() {
  __builtin_cpu_init();
  const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
                    __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
  const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                      __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512bw");
  // AVX-512 counts only on top of the full AVX2 group.
  if (!avx2) return Isa::kSsse3;
  return avx512 ? Isa::kAvx512 : Isa::kAvx2;
}

}  // namespace telva::ipp
