#include "hostile_files.h"

#include <cstring>

#include "seeded_random.h"

namespace qf::bench {
namespace {

// The index's former hash of an 8-byte name in scope 0 was
//   h = Mix(kSeed ^ 8, word); h ^= h >> 29; h *= kFinal; h ^= h >> 32; low 32 bits
// with Mix(h, w) = x = (h ^ w) * kMix, x ^ (x >> 31). Every step can be undone,
// so a name can be built for any hash value: here, zero.
constexpr std::uint64_t kSeed = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kMix = 0xFF51AFD7ED558CCDull;
constexpr std::uint64_t kFinal = 0xBF58476D1CE4E5B9ull;

std::uint64_t Inverse(std::uint64_t odd) {
  std::uint64_t x = odd;  // Newton's iteration doubles the correct low bits
  for (int i = 0; i < 6; ++i) x *= 2 - odd * x;
  return x;
}

std::uint64_t UndoShiftXor(std::uint64_t y, int shift) {
  std::uint64_t x = y;
  for (int done = shift; done < 64; done += shift) x = y ^ (x >> shift);
  return x;
}

// A word whose old hash is zero: the last step gives low ^ high of b, zero
// when both halves are equal.
std::uint64_t CollidingWord(std::uint32_t half) {
  const std::uint64_t b = (std::uint64_t{half} << 32) | half;
  const std::uint64_t h = UndoShiftXor(b * Inverse(kFinal), 29);
  const std::uint64_t x = UndoShiftXor(h, 31) * Inverse(kMix);
  return x ^ (kSeed ^ 8);
}

// Bytes a section name can hold and that the index does not fold.
bool UsableName(const std::string& name) {
  if (name.front() == ';' || name.front() == '[') return false;
  for (unsigned char c : name) {
    if (c < 0x20 || c == ']' || (c >= 'A' && c <= 'Z')) return false;
  }
  return true;
}

std::string GroupHeader() {
  return "[Name]\nQF=200\n";
}

}  // namespace

std::vector<std::string> SectionNames(std::size_t count, bool colliding, std::uint64_t seed) {
  SeededRandom random(seed);
  std::vector<std::string> names;
  names.reserve(count);
  while (names.size() < count) {
    const std::uint64_t r = random.Next();
    const std::uint64_t word = colliding ? CollidingWord(static_cast<std::uint32_t>(r)) : r;
    std::string name(8, '\0');
    std::memcpy(name.data(), &word, 8);
    if (UsableName(name)) names.push_back(std::move(name));
  }
  return names;
}

std::string SectionsFile(const std::vector<std::string>& names) {
  std::string file;
  file.reserve(names.size() * 16);
  for (const std::string& name : names) file += "[" + name + "]\nType=1\n";
  return file;
}

std::string DoubledMembersFile(int levels, std::size_t name_length) {
  const std::string member(name_length, 'm');
  std::string file = GroupHeader();
  std::string section = "Main";
  for (int level = 0; level < levels; ++level) {
    file += "[" + section + "]\nGroup=" + member + "," + member + "\n";
    section += "." + member;
  }
  return file;
}

std::string HugeCountFile() {
  return "[Name]\nQF=100\n[Param]\nx=x\n[x]\nType=5\nCount=16000000\n";
}

std::string CommaListFile(std::size_t bytes) {
  return GroupHeader() + "[Main]\nGroup=" + std::string(bytes, ',') + "x\n";
}

}  // namespace qf::bench
