// The shared blocks that hold the texts a load makes. A block starts with the
// number of texts that use it; a text finds its block by rounding its address
// down to the block size, which is also the block's alignment.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace qf::text_block {

constexpr std::size_t kSize = 64 * 1024;

struct Header {
  // Atomic: records may be copied and dropped on more than one thread.
  std::atomic<std::size_t> users{1};
};

// A new block with one user, the arena that fills it; throws bad_alloc.
char* Allocate();
// The block that holds a text's bytes.
inline Header* Of(const char* text) {
  return reinterpret_cast<Header*>(reinterpret_cast<std::uintptr_t>(text) & ~(kSize - 1));
}
inline void Share(Header* block) {
  block->users.fetch_add(1, std::memory_order_relaxed);
}
// Frees the block when this was its last user.
void Release(Header* block) noexcept;

}  // namespace qf::text_block
