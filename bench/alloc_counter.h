#pragma once
#include <cstdint>
// Heap allocations made by the process so far (operator new calls).
std::uint64_t AllocationCount();
