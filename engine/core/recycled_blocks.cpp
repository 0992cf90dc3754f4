#include "engine/core/recycled_blocks.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace engine::RecycledBlocks {
namespace {

// Address-sanitizer builds hand every block to the heap, so that they still
// catch a block used after it was freed.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRENVO_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(BRENVO_ADDRESS_SANITIZER)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

constexpr std::size_t kSmallestShift = 5;  // 32 bytes
constexpr std::size_t kClassCount = 12;     // 32 B .. 64 KiB
constexpr std::uint32_t kFromHeap = 0xffffffffu;
static_assert((std::size_t{1} << (kSmallestShift + kClassCount - 1)) == kLargestRecycled);

// In front of every block, so that Free knows where it goes: 16 bytes, so a
// block right after a malloc'd header keeps malloc's 16-byte alignment.
struct alignas(16) Header {
  void* raw;           // what malloc returned
  std::uint32_t size;  // size class, or kFromHeap
  std::uint32_t lane;
};
static_assert(sizeof(Header) == 16);

struct FreeBlock {
  FreeBlock* next;
};

struct Lists {
  std::array<std::array<FreeBlock*, kClassCount>, kLaneCount> heads{};
  std::size_t cached = 0;
  ~Lists();
};

// Trivially destructible, so it can still be read once the lists are gone
// (a block freed by a destructor that runs after the thread's own).
thread_local bool t_listsGone = false;
thread_local Lists t_lists;

Lists::~Lists() {
  for (auto& lane : heads) {
    for (FreeBlock*& head : lane) {
      while (head) {
        FreeBlock* next = head->next;
        std::free(reinterpret_cast<Header*>(head)[-1].raw);
        head = next;
      }
    }
  }
  t_listsGone = true;
}

std::size_t ClassOf(std::size_t size) {
  std::size_t c = 0;
  while ((std::size_t{1} << (kSmallestShift + c)) < size) ++c;
  return c;
}

void* FromHeap(std::size_t bytes) {
  void* raw = std::malloc(bytes);
  if (!raw) throw std::bad_alloc();
  return raw;
}

Header* NewBlock(std::size_t c, Lane lane) {
  void* raw = FromHeap(sizeof(Header) + (std::size_t{1} << (kSmallestShift + c)));
  Header* header = static_cast<Header*>(raw);
  header->raw = raw;
  header->size = static_cast<std::uint32_t>(c);
  header->lane = static_cast<std::uint32_t>(lane);
  return header;
}

}  // namespace

void* Allocate(std::size_t size, std::size_t alignment, Lane lane) {
  if (size <= kLargestRecycled && alignment <= alignof(Header)) {
    const std::size_t c = ClassOf(size);
    if (kRecycle && !t_listsGone) {
      FreeBlock*& head = t_lists.heads[static_cast<std::size_t>(lane)][c];
      if (FreeBlock* block = head) {
        head = block->next;
        --t_lists.cached;
        return block;
      }
    }
    return NewBlock(c, lane) + 1;
  }
  // Large or over-aligned: straight from the heap, with room to align.
  const std::size_t align = alignment < alignof(Header) ? alignof(Header) : alignment;
  void* raw = FromHeap(sizeof(Header) + size + align);
  const auto start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(Header);
  const std::uintptr_t aligned = (start + align - 1) & ~(static_cast<std::uintptr_t>(align) - 1);
  Header* header = reinterpret_cast<Header*>(aligned) - 1;
  header->raw = raw;
  header->size = kFromHeap;
  header->lane = static_cast<std::uint32_t>(lane);
  return reinterpret_cast<void*>(aligned);
}

void Free(void* block) noexcept {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  if (!kRecycle || header->size == kFromHeap || t_listsGone) {
    std::free(header->raw);
    return;
  }
  auto* free = static_cast<FreeBlock*>(block);
  FreeBlock*& head = t_lists.heads[header->lane][header->size];
  free->next = head;
  head = free;
  ++t_lists.cached;
}

void Reserve(std::size_t size, std::size_t count, Lane lane) {
  if (!kRecycle || t_listsGone || size > kLargestRecycled) return;
  const std::size_t c = ClassOf(size);
  for (std::size_t i = 0; i < count; ++i) Free(NewBlock(c, lane) + 1);
}

std::size_t CachedOnThisThread() { return t_listsGone ? 0 : t_lists.cached; }

}  // namespace engine::RecycledBlocks
