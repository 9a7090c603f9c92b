#include "ini/ini_index.h"

#include <cstring>

namespace qf {
namespace {

constexpr unsigned char FoldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

constexpr std::size_t kMinCapacity = 16;
constexpr std::uint64_t kSeed = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Up to eight bytes, the rest zero.
std::uint64_t LoadWord(const char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, count);
  return word;
}

// Sets the lower-case bit of every byte from 'A' to 'Z'; bytes of 0x80 and up
// and all others stay as they are.
std::uint64_t FoldWord(std::uint64_t word) {
  const std::uint64_t low7 = word & ~kHighBits;
  const std::uint64_t from_a = low7 + (0x80 - 'A') * kOnes;      // high bit: >= 'A'
  const std::uint64_t past_z = low7 + (0x80 - 'Z' - 1) * kOnes;  // high bit: > 'Z'
  const std::uint64_t upper = from_a & ~past_z & ~word & kHighBits;
  return word | (upper >> 2);
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash ^= word;
  hash *= 0xFF51AFD7ED558CCDull;
  return hash ^ (hash >> 31);
}

}  // namespace

// Eight bytes at a time, with 'A'..'Z' folded to lower case inside the word:
// names are hashed and compared on every read, so this is the reader's hot path.
std::uint32_t IniIndex::Hash(std::uint32_t scope, std::string_view name) {
  std::uint64_t hash = kSeed ^ (std::uint64_t{scope} << 32) ^ name.size();
  while (name.size() >= 8) {
    hash = Mix(hash, FoldWord(LoadWord(name.data(), 8)));
    name.remove_prefix(8);
  }
  if (!name.empty()) hash = Mix(hash, FoldWord(LoadWord(name.data(), name.size())));
  hash ^= hash >> 29;
  hash *= 0xBF58476D1CE4E5B9ull;
  hash ^= hash >> 32;
  return static_cast<std::uint32_t>(hash);
}

bool IniIndex::SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a == b) return true;  // the usual case: the same spelling
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(static_cast<unsigned char>(a[i])) !=
        FoldAscii(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

void IniIndex::Insert(std::uint32_t scope, std::string_view name, std::uint32_t value) {
  // Keep the load below 0.7 so that probe runs stay short.
  if ((used_ + 1) * 10 > slots_.size() * 7) Grow((used_ + 1) * 2);
  Place(Slot{Hash(scope, name), scope, value + 1});
  ++used_;
}

void IniIndex::Reserve(std::size_t count) {
  if (count * 10 > slots_.size() * 7) Grow(count * 2);
}

void IniIndex::Grow(std::size_t min_capacity) {
  std::size_t capacity = kMinCapacity;
  while (capacity < min_capacity) capacity *= 2;
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(capacity, Slot{});
  mask_ = capacity - 1;
  for (const Slot& slot : old) {
    if (slot.value_plus_one != 0) Place(slot);
  }
}

void IniIndex::Place(const Slot& slot) {
  std::size_t i = slot.hash & mask_;
  while (slots_[i].value_plus_one != 0) i = (i + 1) & mask_;
  slots_[i] = slot;
}

}  // namespace qf
