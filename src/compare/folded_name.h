// Hashing and equality of names that match as the INI service matches section
// names: without regard to the case of ASCII letters. For hash maps keyed by
// names from a file.
#pragma once

#include <cstddef>
#include <string_view>

namespace qf {

struct FoldedNameHash {
  std::size_t operator()(std::string_view name) const;
};

struct FoldedNameEqual {
  bool operator()(std::string_view a, std::string_view b) const;
};

}  // namespace qf
