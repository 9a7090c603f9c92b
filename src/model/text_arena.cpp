#include "model/text_arena.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "model/text_block.h"

namespace qf {
namespace {

constexpr std::size_t kLengthBytes = RecordText::kLengthBytes;
// The first text of a block starts after its header, a length's alignment.
constexpr std::size_t kFirst =
    (sizeof(text_block::Header) + kLengthBytes - 1) & ~(kLengthBytes - 1);
// A longer text gets its own allocation: it would waste the rest of a block.
constexpr std::size_t kLongest = 4096;
// A load that has filled this many small blocks is a large one: its further
// texts go into large pages, which cost one page fault instead of 512. A
// smaller load never has a large page resident for a few texts.
constexpr std::size_t kSmallBlocksFirst = 8;

// Each byte through the map, when there is one.
void CopyBytes(std::string_view bytes, TextArena::ByteMap map, char* out) {
  if (!map) {
    std::memcpy(out, bytes.data(), bytes.size());
    return;
  }
  for (const char c : bytes) *out++ = static_cast<char>(map(static_cast<unsigned char>(c)));
}

}  // namespace

TextArena::~TextArena() {
  if (block_) text_block::Release(text_block::Of(block_, large_));
}

char* TextArena::Place(std::size_t length) {
  const std::size_t need = (kLengthBytes + length + kLengthBytes - 1) & ~(kLengthBytes - 1);
  if (!block_ || used_ + need > text_block::SizeOf(large_)) {
    const bool large = blocks_ >= kSmallBlocksFirst;
    char* fresh = text_block::Allocate(large);
    if (block_) text_block::Release(text_block::Of(block_, large_));
    block_ = fresh;
    large_ = large;
    used_ = kFirst;
    ++blocks_;
  }
  char* start = block_ + used_;
  used_ += need;
  const auto stored = static_cast<std::uint32_t>(length);
  std::memcpy(start, &stored, kLengthBytes);
  text_block::Share(text_block::Of(block_, large_));
  return start;
}

RecordText TextArena::Make(std::string_view bytes) {
  return Make(bytes, nullptr);
}

RecordText TextArena::Make(std::string_view bytes, ByteMap map) {
  if (bytes.empty()) return {};
  if (bytes.size() > kLongest) {
    std::string own(bytes.size(), '\0');
    CopyBytes(bytes, map, own.data());
    return RecordText(own);
  }
  char* start = Place(bytes.size());
  CopyBytes(bytes, map, start + kLengthBytes);
  return RecordText(RecordText::AdoptBlockText{}, start, large_);
}

}  // namespace qf
