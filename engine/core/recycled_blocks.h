#pragma once
// Small blocks that go back to a free list of the thread that lets them go,
// instead of to the heap, and are handed out again from there: for memory
// made and dropped again and again in play (coroutine frames, the physics
// library's broadphase entries), so that a warm game allocates nothing per
// frame. Blocks up to kLargestRecycled bytes are recycled by size class
// (powers of two from 32 bytes); larger ones come from, and go back to, the
// heap. Free lists only grow to the most blocks in use at once.
//
// Any thread may allocate and free, also a block another thread allocated
// (it joins the freeing thread's list). A thread's free lists go back to the
// heap when it ends; a block freed after that goes straight to the heap.
#include <cstddef>
#include <cstdint>

namespace engine::RecycledBlocks {

inline constexpr std::size_t kLargestRecycled = 64 * 1024;

// Users whose needs differ keep separate free lists: a library that keeps
// more and more blocks as a board fills must not take the blocks that
// routines hand back shot after shot.
enum class Lane : std::uint8_t { General, Physics };
inline constexpr std::size_t kLaneCount = 2;

// `alignment` is a power of two; blocks are at least 16-byte aligned.
// Never null: running out of memory ends the program, as operator new does.
// A freed block goes back to the lane it came from.
void* Allocate(std::size_t size, std::size_t alignment = 16, Lane lane = Lane::General);
// Takes null, and only blocks from Allocate.
void Free(void* block) noexcept;

// Puts blocks for `count` allocations of up to `size` bytes on the calling
// thread's free list now (while a scene loads), beyond those already there.
void Reserve(std::size_t size, std::size_t count, Lane lane = Lane::General);

// Blocks waiting on the calling thread's free lists (for tests).
std::size_t CachedOnThisThread();

}  // namespace engine::RecycledBlocks
