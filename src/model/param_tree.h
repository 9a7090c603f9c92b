// The document: a forest of nodes, each carrying one record it owns.
//
// Records go only with their nodes. Removing a subtree first takes the nodes out
// of the tree and then releases the records, so nothing that reacts to the
// removal can reach a released record; a reference to a released record held
// outside the tree (the record the list editor captured) is cleared.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/param_node.h"

namespace qf {

class ParamTree {
 public:
  ParamTree();
  ParamTree(ParamTree&&) noexcept;
  ParamTree& operator=(ParamTree&&) noexcept;
  ~ParamTree();

  // Hangs the record on a new last child of parent, or a new last root node
  // when parent is null; gives the new node.
  ParamNode* Attach(ParamNode* parent, std::unique_ptr<one_param> record);

  std::size_t RootCount() const { return root_->ChildCount(); }
  ParamNode* Root(std::size_t row) const { return root_->Child(row); }
  std::size_t NodeCount() const { return node_count_; }
  bool Empty() const { return node_count_ == 0; }

  // Takes the node and everything below it out of the tree; the caller then
  // owns them. Release() frees them.
  std::unique_ptr<ParamNode> Detach(ParamNode* node);
  // Hangs a detached subtree back at a position among parent's children (the
  // roots when parent is null): the inverse of Detach, the same nodes again.
  void Insert(ParamNode* parent, std::size_t row, std::unique_ptr<ParamNode> subtree);
  // Frees a detached subtree; clears `captured` when it names one of its records.
  static void Release(std::unique_ptr<ParamNode> subtree, one_param*& captured);
  void Remove(ParamNode* node, one_param*& captured);
  // Releases every record and empties the tree; `captured` becomes null.
  void ClearParams(one_param*& captured);

  // Depth first, a node before its children, children in order.
  std::vector<ParamNode*> TreeOrder() const;
  template <class Visit>
  void ForEachInTreeOrder(Visit&& visit) const {
    std::vector<ParamNode*> stack;
    for (std::size_t i = RootCount(); i > 0; --i) stack.push_back(Root(i - 1));
    while (!stack.empty()) {
      ParamNode* node = stack.back();
      stack.pop_back();
      visit(*node);
      for (std::size_t i = node->ChildCount(); i > 0; --i) stack.push_back(node->Child(i - 1));
    }
  }

  // The node at a position of tree order, or null past the end. Linear.
  ParamNode* NodeAt(std::size_t position) const;

  static std::size_t SubtreeSize(const ParamNode& node);
  static bool Holds(const ParamNode& subtree, const one_param* record);

 private:
  // The roots hang below this hidden node; their parent pointer stays null.
  std::unique_ptr<ParamNode> root_;
  std::size_t node_count_ = 0;
};

// Node by node in tree order, the same shape and equal records.
bool SameTree(const ParamTree& a, const ParamTree& b);

}  // namespace qf
