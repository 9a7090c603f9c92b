#include "ini/ini_index.h"

#include <cstring>
#include <random>

#include "ini/huge_pages.h"

namespace qf {
namespace {

constexpr unsigned char FoldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

constexpr std::size_t kMinCapacity = 16;
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Up to eight bytes, the rest zero. An empty name may have no bytes at all.
std::uint64_t LoadWord(const char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  if (count > 0) std::memcpy(&word, bytes, count);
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

struct HashKey {
  std::uint64_t k0;
  std::uint64_t k1;
};

// Drawn once per process from the system's random source: a file cannot know
// it, so it cannot pick names that share their slots.
const HashKey& ProcessKey() {
  static const HashKey key = [] {
    std::random_device device;
    const auto word = [&device] { return (std::uint64_t{device()} << 32) | device(); };
    const std::uint64_t k0 = word();
    return HashKey{k0, word()};
  }();
  return key;
}

// SipHash-1-3 (one compression round, three finalization rounds): a keyed
// pseudo-random function, as hash tables of untrusted names use it.
class SipHash {
 public:
  explicit SipHash(const HashKey& key)
      : v0_(key.k0 ^ 0x736F6D6570736575ull),
        v1_(key.k1 ^ 0x646F72616E646F6Dull),
        v2_(key.k0 ^ 0x6C7967656E657261ull),
        v3_(key.k1 ^ 0x7465646279746573ull) {}

  void Absorb(std::uint64_t word) {
    v3_ ^= word;
    Round();
    v0_ ^= word;
  }

  std::uint64_t Finish() {
    v2_ ^= 0xFF;
    Round();
    Round();
    Round();
    return v0_ ^ v1_ ^ v2_ ^ v3_;
  }

 private:
  static std::uint64_t Rotate(std::uint64_t x, int bits) {
    return (x << bits) | (x >> (64 - bits));
  }

  void Round() {
    v0_ += v1_;
    v1_ = Rotate(v1_, 13) ^ v0_;
    v0_ = Rotate(v0_, 32);
    v2_ += v3_;
    v3_ = Rotate(v3_, 16) ^ v2_;
    v0_ += v3_;
    v3_ = Rotate(v3_, 21) ^ v0_;
    v2_ += v1_;
    v1_ = Rotate(v1_, 17) ^ v2_;
    v2_ = Rotate(v2_, 32);
  }

  std::uint64_t v0_, v1_, v2_, v3_;
};

}  // namespace

// Eight bytes at a time, with 'A'..'Z' folded to lower case inside the word:
// names are hashed on every look-up that the reader cannot avoid.
std::uint32_t IniIndex::Hash(std::uint32_t scope, std::string_view name) {
  SipHash hash(ProcessKey());
  const std::uint64_t length = name.size();
  hash.Absorb(scope);
  while (name.size() >= 8) {
    hash.Absorb(FoldWord(LoadWord(name.data(), 8)));
    name.remove_prefix(8);
  }
  // The last word carries the length in its top byte, as in SipHash.
  hash.Absorb(FoldWord(LoadWord(name.data(), name.size())) | (length << 56));
  const std::uint64_t result = hash.Finish();
  return static_cast<std::uint32_t>(result ^ (result >> 32));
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
  slots_.reserve(capacity);
  AdviseHugePages(slots_.data(), capacity * sizeof(Slot));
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
