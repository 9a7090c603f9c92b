/*
 * Maps each internal name to the nodes using it, with a reverse map from node to the key it was
 * filed under, so Remove finds the right entry even after the record was renamed. The constructor
 * fills it in tree order. Add skips a node already counted, so a renamed node must be removed
 * before it is added again.
 */
#include "check/name_count.h"

#include <algorithm>

namespace qf::check {

NameCount::NameCount(const ParamTree& tree) {
  users_.reserve(tree.NodeCount());
  counted_as_.reserve(tree.NodeCount());
  tree.ForEachInTreeOrder([this](const ParamNode& node) { Add(&node); });
}

void NameCount::Add(const ParamNode* node) {
  const one_param* record = node->Record();
  if (!record || counted_as_.contains(node)) return;
  auto found = users_.find(std::string_view(record->local_name));
  if (found == users_.end()) {
    found = users_.emplace(record->local_name, Users{node, {}}).first;
  } else if (!found->second.first) {
    found->second.first = node;
  } else {
    if (!found->second.more) found->second.more = std::make_unique<std::vector<const ParamNode*>>();
    found->second.more->push_back(node);
  }
  counted_as_.emplace(node, &found->first);
}

void NameCount::Remove(const ParamNode* node) {
  const auto counted = counted_as_.find(node);
  if (counted == counted_as_.end()) return;
  const auto found = users_.find(std::string_view(*counted->second));
  counted_as_.erase(counted);
  Users& users = found->second;
  if (users.first == node) {
    users.first = nullptr;
    // When the first user leaves, the last of the others takes its place, so first stays set while
    // a name has any user; the order of users is not kept.
    if (users.more && !users.more->empty()) {
      users.first = users.more->back();
      users.more->pop_back();
    }
  } else if (users.more) {
    // The node was counted under this name and is not first, so find locates it in more.
    users.more->erase(std::find(users.more->begin(), users.more->end(), node));
  }
  // A name with no users left is dropped; every node that pointed at its key has been removed by
  // then.
  if (!users.first) users_.erase(found);
}

const RecordText* NameCount::CountedAs(const ParamNode* node) const {
  const auto counted = counted_as_.find(node);
  return counted == counted_as_.end() ? nullptr : counted->second;
}

std::size_t NameCount::Count(std::string_view name) const {
  const auto found = users_.find(name);
  if (found == users_.end()) return 0;
  // first is set for every name still in users_, hence the 1.
  return 1 + (found->second.more ? found->second.more->size() : 0);
}

std::vector<const ParamNode*> NameCount::Nodes(std::string_view name) const {
  const auto found = users_.find(name);
  if (found == users_.end()) return {};
  std::vector<const ParamNode*> nodes = {found->second.first};
  if (const auto& more = found->second.more) nodes.insert(nodes.end(), more->begin(), more->end());
  return nodes;
}

}  // namespace qf::check
