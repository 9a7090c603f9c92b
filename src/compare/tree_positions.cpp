#include "compare/tree_positions.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qf {

TreePositions::TreePositions(const ParamTree& tree) {
  if (tree.NodeCount() >= kNoPosition) throw std::length_error("tree too large to compare");
  nodes_.reserve(tree.NodeCount());
  parents_.reserve(tree.NodeCount());
  local_names_.reserve(tree.NodeCount());
  std::vector<std::pair<ParamNode*, std::uint32_t>> stack;
  for (std::size_t i = tree.RootCount(); i > 0; --i)
    stack.emplace_back(tree.Root(i - 1), kNoPosition);
  while (!stack.empty()) {
    const auto [node, parent] = stack.back();
    stack.pop_back();
    std::uint32_t below = parent;
    if (node->Record()) {
      below = Size();
      nodes_.push_back(node);
      local_names_.push_back(node->Record()->local_name);
      parents_.push_back(parent);
    }
    for (std::size_t i = node->ChildCount(); i > 0; --i)
      stack.emplace_back(node->Child(i - 1), below);
  }
  // In tree order a node's previous sibling is the last node seen so far with
  // the same parent; the slot past the end stands for the roots.
  std::vector<std::uint32_t> last_child(nodes_.size() + 1, kNoPosition);
  previous_siblings_.resize(nodes_.size());
  for (std::uint32_t position = 0; position < Size(); ++position) {
    const std::uint32_t parent = parents_[position];
    std::uint32_t& last = last_child[parent == kNoPosition ? Size() : parent];
    previous_siblings_[position] = last;
    last = position;
  }
  // Children come after their parent, so one backward pass carries each
  // subtree's end up to its root.
  last_in_subtree_.resize(nodes_.size());
  for (std::uint32_t position = Size(); position > 0; --position) {
    const std::uint32_t node = position - 1;
    last_in_subtree_[node] = std::max(last_in_subtree_[node], node);
    const std::uint32_t parent = parents_[node];
    if (parent != kNoPosition) {
      last_in_subtree_[parent] = std::max(last_in_subtree_[parent], last_in_subtree_[node]);
    }
  }
}

}  // namespace qf
