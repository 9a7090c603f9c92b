// Makes the texts of many records side by side in shared blocks: one
// allocation per block instead of one per text, and no space lost to the
// allocator's bookkeeping. A block lives while any text made in it does.
#pragma once

#include <cstddef>
#include <string_view>

#include "model/record_text.h"

namespace qf {

class TextArena {
 public:
  TextArena() = default;
  ~TextArena();
  TextArena(const TextArena&) = delete;
  TextArena& operator=(const TextArena&) = delete;

  using ByteMap = unsigned char (*)(unsigned char);

  RecordText Make(std::string_view bytes);
  // Each byte mapped on its way in (a code-page conversion); a null map copies.
  RecordText Make(std::string_view bytes, ByteMap map);

 private:
  // Room for a text of this many bytes, its length already written.
  char* Place(std::size_t length);

  char* block_ = nullptr;
  bool large_ = false;
  std::size_t used_ = 0;
  std::size_t blocks_ = 0;
};

}  // namespace qf
