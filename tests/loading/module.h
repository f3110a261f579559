// A library of the host folder, loaded at run time.
#pragma once

#include <string>

#include "kit/files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

// Holds one reference to the library, from construction to destruction. A failed load does not
// throw but leaves a null handle, so check Handle() first. Pointers from Find must not be used
// after the module is gone.
class Module {
 public:
  // A copy would give the same reference back twice.
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

#ifdef _WIN32
  static std::filesystem::path PathOf(const std::string& name) {
    return kit::DiskPath(kit::HostFolder()) / (name + ".dll");
  }
  // GetModuleHandleW adds no reference, so there is none to give back.
  static bool IsLoaded(const std::string& name) { return GetModuleHandleW(PathOf(name).c_str()) != nullptr; }

  explicit Module(const std::string& name) : handle_(LoadLibraryW(PathOf(name).c_str())) {}
  ~Module() { FreeLibrary(static_cast<HMODULE>(handle_)); }
  void* Find(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
  }
#else
  static std::filesystem::path PathOf(const std::string& name) {
    return kit::DiskPath(kit::HostFolder()) / ("lib" + name + ".so");
  }
  static bool IsLoaded(const std::string& name) {
    // RTLD_NOLOAD gives a handle only if the library is already loaded, but then counts as one
    // more reference. The dlclose below returns it, or the question itself would keep the library
    // loaded.
    void* handle = dlopen(PathOf(name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    return handle && dlclose(handle) == 0;
  }

  explicit Module(const std::string& name) : handle_(dlopen(PathOf(name).c_str(), RTLD_NOW)) {}
  ~Module() {
    if (handle_) dlclose(handle_);
  }
  void* Find(const char* name) const { return dlsym(handle_, name); }
#endif

  void* Handle() const { return handle_; }

 private:
  void* handle_;
};

// The module's function of that name, with the type that the public headers give it.
#define IMPORT(module, name) reinterpret_cast<decltype(&(name))>((module).Find(#name))
