/*
 * Frees the subtree from a work list: each node's children are moved out before the node dies, so
 * no destructor recurses.
 */
#include "model/param_node.h"

namespace qf {

ParamNode::~ParamNode() {
  std::vector<std::unique_ptr<ParamNode>> pending = std::move(children_);
  while (!pending.empty()) {
    std::unique_ptr<ParamNode> node = std::move(pending.back());
    pending.pop_back();
    for (auto& child : node->children_) pending.push_back(std::move(child));
    node->children_.clear();
  }
}

}  // namespace qf
