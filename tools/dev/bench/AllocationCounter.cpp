#include <cstdlib>
#include <new>

#include "dev/bench/Measuring.h"

namespace {

thread_local size_t allocationCount = 0;

}  // namespace

size_t CountAllocations() {
    return allocationCount;
}

// g++ tells of a sanitizer with macros, clang with this test.
#ifndef __has_feature
#define __has_feature(feature) 0
#endif

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) && !__has_feature(address_sanitizer)

// Not inlined, or the compiler sees `free` paired with `new` and warns.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
