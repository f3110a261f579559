// One ordinary call of every pixel and YV12 export, for the tests that ask the same of them all.
#pragma once

#include <span>

#include "kit/picture.h"

namespace kit {

inline constexpr Size kOperandSize = {70, 38};

// Takes two images of kOperandSize, or one twice, and leaves its result in `dst`. True for success.
// It allocates nothing but through the libraries.
struct Operation {
  const char* name;
  bool (*run)(DibHandle dst, DibHandle src);
};

std::span<const Operation> Operations();

}  // namespace kit
