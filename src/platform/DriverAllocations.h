#pragma once
// Marks what the graphics driver allocates in its calls (a context, compiled shaders) as not
// ours: the driver frees some of it only as it unloads, after the leak checker of a sanitizer
// build has looked, and by then nothing names it. Does nothing in other builds.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace rf {

class DriverAllocations {
 public:
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#else
  DriverAllocations() {}  // user-provided, so a scope object is not an unused variable
  ~DriverAllocations() {}
#endif
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace rf
