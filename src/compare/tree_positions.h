// The nodes of a tree that carry a record, numbered in tree order, with the
// positions of each one's parent and previous sibling, so that the comparison
// works on arrays instead of walking nodes or hashing pointers.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "model/param_tree.h"

namespace qf {

inline constexpr std::uint32_t kNoPosition = std::numeric_limits<std::uint32_t>::max();

class TreePositions {
 public:
  // Walks with an explicit stack: the depth of the tree costs no call stack.
  // A node without a record is passed over; its children count as children of
  // the nearest node above it that has one.
  explicit TreePositions(const ParamTree& tree);

  std::uint32_t Size() const { return static_cast<std::uint32_t>(nodes_.size()); }
  ParamNode* Node(std::uint32_t position) const { return nodes_[position]; }
  const one_param& Record(std::uint32_t position) const { return *nodes_[position]->Record(); }
  // The record's local name, kept here as the matching looks names up by
  // position again and again.
  std::string_view LocalName(std::uint32_t position) const { return local_names_[position]; }
  // kNoPosition for a root node.
  std::uint32_t Parent(std::uint32_t position) const { return parents_[position]; }
  // kNoPosition for a first child or the first root.
  std::uint32_t PreviousSibling(std::uint32_t position) const {
    return previous_siblings_[position];
  }
  // The last position of the node's subtree: the node's own when it is a leaf.
  std::uint32_t LastInSubtree(std::uint32_t position) const { return last_in_subtree_[position]; }

 private:
  std::vector<ParamNode*> nodes_;
  std::vector<std::string_view> local_names_;
  std::vector<std::uint32_t> parents_;
  std::vector<std::uint32_t> previous_siblings_;
  std::vector<std::uint32_t> last_in_subtree_;
};

}  // namespace qf
