/*
 * Allocates images whose rows are padded to whole cache lines, the padded length going back as the
 * step, and frees them.
 */
#include "common/block.h"
#include "ipp/rows.h"
#include "platform/ipp.h"
#include "platform/limits.h"

using namespace telva;

namespace {

uint8_t* AllocateImage(int64_t width, int64_t height, int64_t pixelBytes, int* step) {
  const int64_t rowBytes = RoundUp(width * pixelBytes, kCacheLine);
  // Tested before anything is written, so a refusal here leaves the step as it was.
  if (!step || !FitsOneBlock(rowBytes, height)) return nullptr;
  *step = static_cast<int>(rowBytes);
  return MakeBlock<uint8_t>(rowBytes * height).release();
}

}  // namespace

uint8_t* ippiMalloc_8u_C1(int width, int height, int* step) {
  return AllocateImage(width, height, ipp::kC1, step);
}
uint8_t* ippiMalloc_8u_C4(int width, int height, int* step) {
  return AllocateImage(width, height, ipp::kC4, step);
}

void ippiFree(void* image) { FreeBlock(image); }
void ippFree(void* image) { FreeBlock(image); }
