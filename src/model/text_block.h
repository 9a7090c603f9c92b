// The shared blocks that hold the texts a load makes. A block starts with the
// number of texts that use it; a text finds its block by rounding its address
// down to the block size, which is also the block's alignment.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace qf::text_block {

// A large page: a large load's blocks ask for one each (see TextArena). Only
// the pages a block's texts touch are resident otherwise, so a small file's
// single block costs what its texts do.
constexpr std::size_t kSize = std::size_t{2} << 20;

struct Header {
  // Atomic: records may be copied and dropped on more than one thread.
  std::atomic<std::size_t> users{1};
};

// A new block with one user, the arena that fills it, in a large page when
// asked; throws bad_alloc.
char* Allocate(bool large_page);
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
