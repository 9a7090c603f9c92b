#include "ini/ini_index.h"

namespace qf {
namespace {

constexpr unsigned char FoldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

constexpr std::size_t kMinCapacity = 16;

}  // namespace

std::uint32_t IniIndex::Hash(std::uint32_t scope, std::string_view name) {
  // FNV-1a over the scope and the case-folded name.
  std::uint32_t hash = 2166136261u;
  for (int shift = 0; shift < 32; shift += 8) {
    hash = (hash ^ ((scope >> shift) & 0xFF)) * 16777619u;
  }
  for (char c : name) {
    hash = (hash ^ FoldAscii(static_cast<unsigned char>(c))) * 16777619u;
  }
  return hash;
}

bool IniIndex::SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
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
