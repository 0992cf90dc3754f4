#pragma once
#include <cstdint>
// Heap allocations made by the process so far, on every thread: each call of
// malloc, calloc, realloc or an aligned allocation, which is also where
// operator new and the physics library's allocator end up.
std::uint64_t AllocationCount();
// The same, made by the calling thread only (a frame's own, without what a
// worker thread does meanwhile).
std::uint64_t ThisThreadAllocationCount();
// With BRENVO_ALLOC_TRACE set in the environment, `TraceAllocations(true)`
// prints the call stack of every allocation the calling thread makes until
// `TraceAllocations(false)`: how a bench finds what a frame allocates.
bool AllocationTraceRequested();
void TraceAllocations(bool on);
