#include "check/name_count.h"

#include "check/name_set.h"

namespace qf::check {

NameCount::NameCount(const ParamTree& tree) {
  counts_.reserve(tree.NodeCount());
  tree.ForEachInTreeOrder([this](const ParamNode& node) {
    if (const one_param* record = node.Record()) Add(record->local_name);
  });
}

void NameCount::Add(std::string_view name) {
  ++counts_[NameSet::Folded(name)];
}

void NameCount::Remove(std::string_view name) {
  const auto found = counts_.find(NameSet::Folded(name));
  if (found == counts_.end()) return;
  if (--found->second == 0) counts_.erase(found);
}

std::size_t NameCount::Count(std::string_view name) const {
  const auto found = counts_.find(NameSet::Folded(name));
  return found == counts_.end() ? 0 : found->second;
}

}  // namespace qf::check
