#include "compare/folded_name.h"

#include <cstdint>
#include <random>

#include "ini/ini_index.h"

namespace qf {
namespace {

// Keyed anew in every process, so that a file cannot be made of names that
// all fall into one bucket.
std::uint32_t ProcessKey() {
  static const std::uint32_t key = std::random_device{}();
  return key;
}

}  // namespace

std::size_t FoldedNameHash::operator()(std::string_view name) const {
  return IniIndex::Hash(ProcessKey(), name);
}

bool FoldedNameEqual::operator()(std::string_view a, std::string_view b) const {
  return IniIndex::SameName(a, b);
}

}  // namespace qf
