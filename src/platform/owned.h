#pragma once

#include <memory>

namespace telva {

template <auto kRelease>
struct ReleasedBy {
  void operator()(auto* object) const { kRelease(object); }
};

// Sole ownership of an object that a C function releases.
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, ReleasedBy<kRelease>>;

}  // namespace telva
