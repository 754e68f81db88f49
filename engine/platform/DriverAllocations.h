#pragma once

// g++ says it builds with the address sanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define SKYRAMP_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKYRAMP_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(SKYRAMP_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

/// While one lives, the leak checker of a sanitizer build ignores new allocations. The GL
/// driver, SDL's D-Bus link and OpenAL keep what they allocate until the process ends; those
/// are not ours to free and would otherwise fail every window test.
class DriverAllocations {
 public:
#if defined(SKYRAMP_ADDRESS_SANITIZER)
  DriverAllocations() {
    __lsan_disable();
  }
  ~DriverAllocations() {
    __lsan_enable();
  }
#else
  DriverAllocations() {}  // user-provided, so a scope guard of it is never "unused"
#endif
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace engine
