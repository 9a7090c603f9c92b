/*
 * Allocates blocks aligned to their own size, so Of finds a block by masking a text's address, and
 * frees a block when its user count reaches zero.
 */
#include "model/text_block.h"

#include <cstdlib>
#include <new>

#include "ini/huge_pages.h"

namespace qf::text_block {

char* Allocate(bool large) {
  const std::size_t size = SizeOf(large);
  void* block = std::aligned_alloc(size, size);
  if (!block) throw std::bad_alloc();
  if (large) AdviseHugePages(block, size);
  new (block) Header();
  return static_cast<char*>(block);
}

void Release(Header* block) noexcept {
  if (block->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  block->~Header();
  std::free(block);
}

}  // namespace qf::text_block
