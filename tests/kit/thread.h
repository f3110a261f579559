// A thread with a small stack, which std::thread cannot give. It is joined when it is destroyed.
#pragma once

#include <functional>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace kit {

class Thread {
 public:
  // What a frugal host gives its workers.
  static constexpr size_t kStackBytes = 256 << 10;

  // The new thread reads work_ through `this`, so work_ must be set before Start. If Start fails,
  // the constructor throws and the destructor does not run, so Join never meets a thread that was
  // not created.
  explicit Thread(std::function<void()> work) : work_(std::move(work)) {
    if (!Start()) throw std::runtime_error("A thread did not start.");
  }
  // Waits for the work to return, so whatever the work refers to must outlive this object.
  ~Thread() { Join(); }
  // The running thread holds the object's address, which a copy would not share.
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

 private:
#ifdef _WIN32
  static DWORD WINAPI Run(void* self) {
    static_cast<Thread*>(self)->work_();
    return 0;
  }
  bool Start() {
    // Without this flag, Windows takes the size as the memory to commit at first, and the reserved
    // stack keeps its default size.
    thread_ = CreateThread(nullptr, kStackBytes, Run, this, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    return thread_ != nullptr;
  }
  void Join() {
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
  }

  HANDLE thread_{};
#else
  static void* Run(void* self) {
    static_cast<Thread*>(self)->work_();
    return nullptr;
  }
  bool Start() {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackBytes);
    const int error = pthread_create(&thread_, &attributes, Run, this);
    pthread_attr_destroy(&attributes);
    return error == 0;
  }
  void Join() { pthread_join(thread_, nullptr); }

  pthread_t thread_{};
#endif
  std::function<void()> work_;
};

}  // namespace kit
