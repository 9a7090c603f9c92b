/*
 * Builds, copies and frees the pointer-sized texts of records. A text made from a view gets a
 * malloc'd block holding its 32-bit length and then its bytes, and the own tag is set in the
 * pointer's low bit. A copy of such a text gets bytes of its own, while a copy of a block text
 * only adds a user to the block, which Drop later releases.
 */
#include "model/record_text.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>

#include "model/text_block.h"

namespace qf {

RecordText::RecordText(std::string_view text) {
  // An empty text stays null, so empty() is a null check and nothing is allocated.
  if (text.empty()) return;
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("A text of a record is longer than 4 GiB");
  }
  auto* start = static_cast<char*>(std::malloc(kLengthBytes + text.size()));
  if (!start) throw std::bad_alloc();
  const auto length = static_cast<std::uint32_t>(text.size());
  std::memcpy(start, &length, kLengthBytes);
  std::memcpy(start + kLengthBytes, text.data(), text.size());
  // malloc returns memory aligned to more than two bytes, so the low bit is free to carry the tag
  // that Drop reads.
  data_ = reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(start) | kOwnTag);
}

RecordText::RecordText(const RecordText& other) : data_(other.data_) {
  if (!data_) return;
  if (OwnsAlone()) {
    // A copy of a text of its own is rare (an edit copied); it gets its own bytes.
    data_ = nullptr;
    *this = RecordText(other.view());
    return;
  }
  text_block::Share(text_block::Of(data_, InLargeBlock()));
}

RecordText& RecordText::operator=(const RecordText& other) {
  // The copy is made first and then moved in. A throwing copy leaves the target unchanged, and a
  // self-copy is skipped.
  if (this != &other) *this = RecordText(other);
  return *this;
}

RecordText& RecordText::operator=(RecordText&& other) noexcept {
  if (this != &other) {
    Drop();
    data_ = other.data_;
    other.data_ = nullptr;
  }
  return *this;
}

void RecordText::Drop() noexcept {
  if (!data_) return;
  if (OwnsAlone()) {
    std::free(Start());
  } else {
    text_block::Release(text_block::Of(data_, InLargeBlock()));
  }
  data_ = nullptr;
}

std::string operator+(std::string a, const RecordText& b) {
  a.append(b.view());
  return a;
}

std::string operator+(const RecordText& a, std::string_view b) {
  std::string joined(a.view());
  joined.append(b);
  return joined;
}

std::ostream& operator<<(std::ostream& out, const RecordText& text) {
  return out << text.view();
}

}  // namespace qf
