// Counts heap allocations of the whole process so benchmarks can report the
// allocations made per frame or per step. The C allocator itself is wrapped
// (this executable's definitions take the place of the C library's for every
// library loaded with it), so allocations made by libraries that never call
// operator new are counted too.
#include "bench/alloc_counter.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include <execinfo.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t n, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {
std::atomic<std::uint64_t> g_allocations{0};
// Plain data in the executable's own thread storage: reading it allocates nothing.
thread_local std::uint64_t t_allocations = 0;
thread_local bool t_tracing = false;
// The size and call stack of an allocation, raw addresses on standard error
// (read them back with addr2line). Off while it prints: finding the unwinder
// may itself allocate.
void PrintStack(std::size_t size) {
  t_tracing = false;
  void* frames[24];
  const int n = backtrace(frames, 24);
  char mark[64];
  const int length = std::snprintf(mark, sizeof mark, "-- allocation %zu bytes\n", size);
  (void)!write(2, mark, static_cast<std::size_t>(length));
  backtrace_symbols_fd(frames, n, 2);
  t_tracing = true;
}
void Count(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  ++t_allocations;
  if (t_tracing) PrintStack(size);
}
}  // namespace

bool AllocationTraceRequested() {
  static const bool requested = std::getenv("BRENVO_ALLOC_TRACE") != nullptr;
  return requested;
}
void TraceAllocations(bool on) { t_tracing = on && AllocationTraceRequested(); }

std::uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
std::uint64_t ThisThreadAllocationCount() { return t_allocations; }

extern "C" {
void* malloc(std::size_t size) {
  Count(size);
  return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
  Count(n * size);
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
  Count(size);
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  Count(size);
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  Count(size);
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  Count(size);
  void* p = __libc_memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
}
