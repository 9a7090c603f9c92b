/*
 * A vector keeps the names in the order added; the index finds each name by its position there.
 */
#include "paramfile/section_names.h"

namespace qf {

SectionNames::SectionNames(std::size_t expected_count) {
  names_.reserve(expected_count);
  index_.Reserve(expected_count);
}

bool SectionNames::Add(std::string_view name) {
  const auto name_of = [this](std::uint32_t i) { return names_[i]; };
  if (index_.Find(0, name, name_of)) return false;
  // names_.size() is taken before push_back, so it is the new name's position.
  index_.Insert(0, name, static_cast<std::uint32_t>(names_.size()));
  names_.push_back(name);
  return true;
}

}  // namespace qf
