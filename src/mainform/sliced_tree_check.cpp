/*
 * Counts and checks a tree's nodes in slices run from a single-shot timer with a zero interval, so
 * the event loop runs between slices. Start takes the nodes in tree order, and each NextSlice
 * spends a budget of slice_ nodes, first on counting names and then, with what is left, on
 * checking. Checking therefore begins only once every name has been counted. Finished is emitted
 * once the last node is checked, and the results are then taken with TakeNames and TakeFindings.
 */
#include "mainform/sliced_tree_check.h"

#include <algorithm>

#include "check/tree_checker.h"

TSlicedTreeCheck::TSlicedTreeCheck(QObject* parent) : QObject(parent) {
  turn_.setSingleShot(true);
  turn_.setInterval(0);
  connect(&turn_, &QTimer::timeout, this, &TSlicedTreeCheck::NextSlice);
}

void TSlicedTreeCheck::Start(const qf::ParamTree& tree, int model) {
  // A restart drops the counts and findings of any check still running.
  Cancel();
  model_ = model;
  const std::vector<qf::ParamNode*> order = tree.TreeOrder();
  nodes_.assign(order.begin(), order.end());
  // With no nodes, Finished is emitted inside Start itself, so a listener must be connected before
  // Start is called.
  if (nodes_.empty()) {
    emit Finished();
    return;
  }
  turn_.start();
}

void TSlicedTreeCheck::Cancel() {
  turn_.stop();
  nodes_.clear();
  nodes_.shrink_to_fit();
  counted_ = 0;
  checked_ = 0;
  // Fresh objects, which also leaves a usable state after Take* has moved the old ones out.
  names_ = qf::check::NameCount();
  found_ = qf::check::FindingList();
}

// Every name is counted before any node is checked: a check asks how many
// records share its name.
void TSlicedTreeCheck::NextSlice() {
  // A slice of 0 is raised to 1; otherwise the timer would restart forever without progress. With
  // 10000 nodes and 4096 per turn, the 20000 steps take five turns, and the fifth turn finishes
  // counting and then checks.
  std::size_t budget = std::max<std::size_t>(slice_, 1);
  for (; counted_ < nodes_.size() && budget > 0; ++counted_, --budget) {
    names_.Add(nodes_[counted_]);
  }
  const qf::check::TreeChecker checker(model_, names_);
  for (; checked_ < nodes_.size() && budget > 0; ++checked_, --budget) {
    // The list size before the check marks where this node's findings begin; that position is
    // handed to SetNode along with the node.
    const std::size_t first = found_.Items().size();
    checker.CheckNode(*nodes_[checked_], found_);
    found_.SetNode(first, nodes_[checked_]);
  }
  if (checked_ < nodes_.size()) {
    turn_.start();
    return;
  }
  // Emptied before Finished, so Running() is already false in its handlers.
  nodes_.clear();
  nodes_.shrink_to_fit();
  counted_ = 0;
  checked_ = 0;
  emit Finished();
}
