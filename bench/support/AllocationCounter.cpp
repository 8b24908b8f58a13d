/*
 * Replaces the global operator new and delete so that AllocationCount() can report how many
 * requests reached this operator new.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t _size) {
    ++allocations;
    // malloc may return null for size zero, which would be taken for failure.
    if (void* p = std::malloc(_size == 0 ? 1 : _size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* _p) noexcept {
    std::free(_p);
}
void operator delete(void* _p, std::size_t) noexcept {
    std::free(_p);
}

namespace Velmora::Bench {

long long AllocationCount() {
    return allocations.load();
}

}  // namespace Velmora::Bench
