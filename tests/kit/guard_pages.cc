/*
 * Allocates blocks bordered by inaccessible pages, by reserving the whole range without access and
 * then opening just the parts in use.
 */
#include "kit/guard_pages.h"

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace kit {
namespace {

constexpr size_t kPage = 4096;

#ifdef _WIN32
void* Reserve(size_t bytes) { return VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS); }
void Open(void* pages, size_t bytes) { VirtualAlloc(pages, bytes, MEM_COMMIT, PAGE_READWRITE); }
// MEM_RELEASE demands a size of 0 and frees the whole reservation.
void Release(void* pages, size_t /*bytes*/) { VirtualFree(pages, 0, MEM_RELEASE); }
#else
void* Reserve(size_t bytes) { return mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0); }
void Open(void* pages, size_t bytes) { mprotect(pages, bytes, PROT_READ | PROT_WRITE); }
void Release(void* pages, size_t bytes) { munmap(pages, bytes); }
#endif

}  // namespace

// A page that holds the total size, a guard, the block's own pages, and another guard.
uint8_t* AllocateGuarded(size_t bytes, Guard side) {
  // Rounds up to whole pages: 5000 bytes take 8192, and total is then 20480. With the guard
  // behind, the block starts 3192 bytes into its first page, so that its last byte touches the
  // guard.
  const size_t usable = (bytes + kPage - 1) / kPage * kPage;
  const size_t total = usable + 3 * kPage;
  auto* start = static_cast<uint8_t*>(Reserve(total));
  Open(start, kPage);
  std::memcpy(start, &total, sizeof total);
  Open(start + 2 * kPage, usable);
  return start + 2 * kPage + (side == Guard::kBehind ? usable - bytes : 0);
}

void FreeGuarded(void* block) {
  // Works for both sides, as the block begins within its first page: an offset of 11384 less 3192
  // less 8192 is 0.
  uint8_t* start = static_cast<uint8_t*>(block) - reinterpret_cast<uintptr_t>(block) % kPage - 2 * kPage;
  size_t total = 0;
  std::memcpy(&total, start, sizeof total);
  Release(start, total);
}

}  // namespace kit
