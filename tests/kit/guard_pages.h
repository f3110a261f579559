// Memory that faults at the first byte beyond one of its ends.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kit {

enum class Guard { kBehind, kInFront };

// Zeroed.
uint8_t* AllocateGuarded(size_t bytes, Guard side);
void FreeGuarded(void* block);

}  // namespace kit
