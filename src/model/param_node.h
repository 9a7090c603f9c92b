// A node of the document tree. It owns its record and its child nodes.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/one_param.h"

namespace qf {

class ParamTree;

class ParamNode {
 public:
  ParamNode() = default;
  explicit ParamNode(std::unique_ptr<one_param> record) : record_(std::move(record)) {}
  // Releases the whole subtree without recursion, so depth never costs stack.
  ~ParamNode();
  ParamNode(const ParamNode&) = delete;
  ParamNode& operator=(const ParamNode&) = delete;

  one_param* Record() const { return record_.get(); }
  // Null for a root node.
  ParamNode* Parent() const { return parent_; }
  // Position among the siblings.
  std::size_t Row() const { return row_; }
  std::size_t ChildCount() const { return children_.size(); }
  ParamNode* Child(std::size_t row) const { return children_[row].get(); }

 private:
  friend class ParamTree;

  std::unique_ptr<one_param> record_;
  ParamNode* parent_ = nullptr;
  std::size_t row_ = 0;
  std::vector<std::unique_ptr<ParamNode>> children_;
};

}  // namespace qf
