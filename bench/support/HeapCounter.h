#pragma once
// Counts heap allocations by replacing the global allocation functions. Include it in exactly
// one file of a benchmark program (each bench/NAME.cpp is a program of its own).
#include <atomic>
#include <cstdlib>
#include <new>

namespace td::bench {
inline std::atomic<long long> gHeapAllocations{0};
inline long long heapAllocations() { return gHeapAllocations.load(std::memory_order_relaxed); }
}  // namespace td::bench

// Not inlined: the compiler would otherwise see malloc behind `new` and take the matching
// `free` in delete for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    td::bench::gHeapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    td::bench::gHeapAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
