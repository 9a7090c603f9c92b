// A set of section names that match as the INI service matches them: without
// regard to the case of ASCII letters.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "ini/ini_index.h"

namespace qf::check {

class NameSet {
 public:
  // False when an equal name was there already.
  bool Insert(std::string_view name);
  bool Contains(std::string_view name) const;

  // The name with ASCII letters in lower case: equal for names that match.
  static std::string Folded(std::string_view name);

 private:
  // Keyed: the names come from the file.
  std::unordered_set<std::string, NameHash> names_;
};

}  // namespace qf::check
