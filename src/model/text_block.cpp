#include "model/text_block.h"

#include <cstdlib>
#include <new>

#include "ini/huge_pages.h"

namespace qf::text_block {

char* Allocate(bool large_page) {
  void* block = std::aligned_alloc(kSize, kSize);
  if (!block) throw std::bad_alloc();
  if (large_page) AdviseHugePages(block, kSize);
  new (block) Header();
  return static_cast<char*>(block);
}

void Release(Header* block) noexcept {
  if (block->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  block->~Header();
  std::free(block);
}

}  // namespace qf::text_block
