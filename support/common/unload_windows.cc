// Part of every DLL. Each has its own copy of the C++ runtime, which sets memory aside for exceptions when it
// is loaded and never gives it back by itself.

// Weak, so that it does not draw the runtime into a DLL that has no other use for it.
namespace __gnu_cxx {
[[gnu::weak]] void __freeres() noexcept;
}

namespace {

[[gnu::destructor]] void ReleaseExceptionReserve() {
  if (__gnu_cxx::__freeres) __gnu_cxx::__freeres();
}

}  // namespace
