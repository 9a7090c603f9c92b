/*
 * Stores each name folded to ASCII lower case, so Insert and Contains compare names regardless of
 * ASCII case; bytes outside A to Z are kept as they are.
 */
#include "check/name_set.h"

namespace qf::check {

bool NameSet::Insert(std::string_view name) {
  return names_.insert(Folded(name)).second;
}

bool NameSet::Contains(std::string_view name) const {
  return names_.contains(Folded(name));
}

std::string NameSet::Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

}  // namespace qf::check
