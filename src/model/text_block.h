// The shared blocks that hold the texts a load makes. A block starts with the
// number of texts that use it; a text finds its block by rounding its address
// down to the block size, which is also the block's alignment. A block is
// small, or large: a large page, for the bulk of a large load (see TextArena).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace qf::text_block {

constexpr std::size_t kSmallSize = std::size_t{64} << 10;
constexpr std::size_t kLargeSize = std::size_t{2} << 20;
constexpr std::size_t SizeOf(bool large) {
  return large ? kLargeSize : kSmallSize;
}

struct Header {
  // Atomic: records may be copied and dropped on more than one thread.
  std::atomic<std::size_t> users{1};
};

// A new block with one user, the arena that fills it; throws bad_alloc.
char* Allocate(bool large);
// The block that holds a text's bytes.
inline Header* Of(const void* text, bool large) {
  return reinterpret_cast<Header*>(reinterpret_cast<std::uintptr_t>(text) & ~(SizeOf(large) - 1));
}
inline void Share(Header* block) {
  block->users.fetch_add(1, std::memory_order_relaxed);
}
// Frees the block when this was its last user.
void Release(Header* block) noexcept;

}  // namespace qf::text_block
