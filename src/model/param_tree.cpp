/*
 * Keeps the forest under a hidden root node, so roots and children are stored alike, while root
 * nodes keep a null parent. Each operation takes the owner as the parent or, when that is null,
 * the hidden root. Detach and Insert undo each other: they renumber the rows from the change point
 * on and adjust the cached node count by the subtree's size. Traversals use explicit stacks rather
 * than recursion.
 */
#include "model/param_tree.h"

#include <utility>

namespace qf {

// The hidden root exists from construction, so the owner lookup finds a node.
ParamTree::ParamTree() : root_(std::make_unique<ParamNode>()) {}
ParamTree::ParamTree(ParamTree&&) noexcept = default;
ParamTree& ParamTree::operator=(ParamTree&&) noexcept = default;
ParamTree::~ParamTree() = default;

ParamNode* ParamTree::Attach(ParamNode* parent, std::unique_ptr<one_param> record) {
  ParamNode* owner = parent ? parent : root_.get();
  auto node = std::make_unique<ParamNode>(std::move(record));
  // A child of the hidden root stores null as its parent, not the hidden node.
  node->parent_ = parent;
  node->row_ = owner->children_.size();
  ParamNode* added = node.get();
  owner->children_.push_back(std::move(node));
  ++node_count_;
  return added;
}

std::unique_ptr<ParamNode> ParamTree::Detach(ParamNode* node) {
  ParamNode* owner = node->parent_ ? node->parent_ : root_.get();
  auto& siblings = owner->children_;
  const std::size_t row = node->row_;
  std::unique_ptr<ParamNode> detached = std::move(siblings[row]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(row));
  // Later siblings shift down by one. Removing row 1 of four renumbers the old rows 2 and 3 to 1
  // and 2.
  for (std::size_t i = row; i < siblings.size(); ++i) siblings[i]->row_ = i;
  // The count drops by the whole subtree: a group with three children lowers it by four.
  node_count_ -= SubtreeSize(*detached);
  // Cleared so the detached node no longer points into the tree.
  detached->parent_ = nullptr;
  return detached;
}

void ParamTree::Insert(ParamNode* parent, std::size_t row, std::unique_ptr<ParamNode> subtree) {
  ParamNode* owner = parent ? parent : root_.get();
  auto& siblings = owner->children_;
  node_count_ += SubtreeSize(*subtree);
  subtree->parent_ = parent;
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(row), std::move(subtree));
  // A row equal to the sibling count appends. Every sibling from that row on gets its new
  // position.
  for (std::size_t i = row; i < siblings.size(); ++i) siblings[i]->row_ = i;
}

void ParamTree::Release(std::unique_ptr<ParamNode> subtree, one_param*& captured) {
  if (captured) {
    std::vector<const ParamNode*> stack{subtree.get()};
    // The search stops as soon as the captured record is found. Only pointers are compared, and
    // the records stay alive until the reset below.
    while (!stack.empty() && captured) {
      const ParamNode* node = stack.back();
      stack.pop_back();
      if (node->Record() == captured) captured = nullptr;
      for (const auto& child : node->children_) stack.push_back(child.get());
    }
  }
  subtree.reset();
}

void ParamTree::Remove(ParamNode* node, one_param*& captured) {
  Release(Detach(node), captured);
}

void ParamTree::ClearParams(one_param*& captured) {
  // The old root is swapped out and the count zeroed before the old nodes are freed, so the tree
  // reads as empty while they go.
  auto old_root = std::exchange(root_, std::make_unique<ParamNode>());
  node_count_ = 0;
  old_root.reset();
  // Every record is gone, so the captured one is cleared without a search.
  captured = nullptr;
}

std::vector<ParamNode*> ParamTree::TreeOrder() const {
  std::vector<ParamNode*> order;
  // node_count_ counts every node but the hidden root, which is exactly the traversal's length.
  order.reserve(node_count_);
  ForEachInTreeOrder([&order](ParamNode& node) { order.push_back(&node); });
  return order;
}

ParamNode* ParamTree::NodeAt(std::size_t position) const {
  ParamNode* found = nullptr;
  std::size_t at = 0;
  // The whole tree is visited even after the match. Position 0 is the first root, and position 1
  // is its first child if it has one.
  ForEachInTreeOrder([&](ParamNode& node) {
    if (at++ == position) found = &node;
  });
  return found;
}

std::size_t ParamTree::SubtreeSize(const ParamNode& node) {
  std::size_t count = 0;
  std::vector<const ParamNode*> stack{&node};
  while (!stack.empty()) {
    const ParamNode* current = stack.back();
    stack.pop_back();
    ++count;
    for (const auto& child : current->children_) stack.push_back(child.get());
  }
  return count;
}

bool ParamTree::Holds(const ParamNode& subtree, const one_param* record) {
  std::vector<const ParamNode*> stack{&subtree};
  while (!stack.empty()) {
    const ParamNode* node = stack.back();
    stack.pop_back();
    if (node->Record() == record) return true;
    for (const auto& child : node->children_) stack.push_back(child.get());
  }
  return false;
}

bool SameTree(const ParamTree& a, const ParamTree& b) {
  // Equal counts make both orders the same length, so indexing both by i stays in range.
  if (a.NodeCount() != b.NodeCount()) return false;
  const auto order_a = a.TreeOrder();
  const auto order_b = b.TreeOrder();
  for (std::size_t i = 0; i < order_a.size(); ++i) {
    const ParamNode& x = *order_a[i];
    const ParamNode& y = *order_b[i];
    // The child counts taken in tree order fix the shape of the forest.
    if (x.ChildCount() != y.ChildCount() || (x.Parent() == nullptr) != (y.Parent() == nullptr)) {
      return false;
    }
    // A node without a record matches only one without. Otherwise the records are compared with
    // SameRecord.
    if ((x.Record() == nullptr) != (y.Record() == nullptr)) return false;
    if (x.Record() && !SameRecord(*x.Record(), *y.Record())) return false;
  }
  return true;
}

}  // namespace qf
