/*
 * Keeps the checker's findings in step with the tree model by listening to its signals.
 * dataChanged rechecks one node; inserts and removals recheck the nodes involved and those sharing
 * their internal names; a reset starts a whole check. names_ is the name index the checker is
 * built over, so it is updated before any recheck that reads it. Each change to findings_ sits
 * inside a model reset and is followed by CountChanged when the count moves. While a sliced check
 * runs, any change cancels it and starts it again instead of patching the list.
 */
#include "mainform/problem_list.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "check/tree_checker.h"
#include "mainform/cp1251_text.h"
#include "mainform/param_tree_model.h"
#include "mainform/sliced_tree_check.h"
#include "model/system_version.h"

using qf::check::Finding;
using qf::check::FindingList;

TProblemList::TProblemList(TParamTreeModel* source, std::function<int()> version, QObject* parent)
    : QAbstractListModel(parent),
      source_(source),
      version_(std::move(version)),
      sliced_(new TSlicedTreeCheck(this)) {
  // A finished sliced run replaces both the name index and the findings as a whole.
  connect(sliced_, &TSlicedTreeCheck::Finished, this, &TProblemList::SlicedCheckFinished);
  connect(source, &QAbstractItemModel::dataChanged, this, &TProblemList::NodeChanged);
  connect(source, &QAbstractItemModel::rowsInserted, this, &TProblemList::RowsInserted);
  connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          &TProblemList::RowsAboutToBeRemoved);
  connect(source, &QAbstractItemModel::rowsRemoved, this, &TProblemList::RowsRemoved);
  // After a reset every node may be new, so nothing incremental is attempted.
  connect(source, &QAbstractItemModel::modelReset, this, &TProblemList::CheckAllSoon);
}

void TProblemList::CheckAll() {
  // Cancelling first keeps a sliced run from finishing later and overwriting what is found here.
  sliced_->Cancel();
  beginResetModel();
  const qf::ParamTree& tree = source_->Tree();
  names_ = qf::check::NameCount();  // the old index goes before the new one is built
  names_ = qf::check::NameCount(tree);
  // The checker reads names_, so the index must be complete before CheckTree runs.
  FindingList found = qf::check::TreeChecker(version_(), names_).CheckTree(tree);
  findings_ = found.Items();
  endResetModel();
  emit CountChanged(rowCount());
}

void TProblemList::CheckAllSoon() {
  const qf::ParamTree& tree = source_->Tree();
  // A tree that fits in one slice is checked at once, with no empty list shown in between.
  if (tree.NodeCount() <= sliced_->Slice()) {
    CheckAll();
    return;
  }
  // The old findings and names may point at nodes that are gone.
  const int before = rowCount();
  beginResetModel();
  findings_.clear();
  names_ = qf::check::NameCount();
  endResetModel();
  // The signal goes out only when the count really drops to zero.
  if (before != 0) emit CountChanged(0);
  sliced_->Start(tree, version_());
}

bool TProblemList::Checking() const {
  return sliced_->Running();
}

void TProblemList::SlicedCheckFinished() {
  beginResetModel();
  names_ = sliced_->TakeNames();
  findings_ = sliced_->TakeFindings().Items();
  endResetModel();
  emit CountChanged(rowCount());
}

void TProblemList::NodeChanged(const QModelIndex& index) {
  // A single node is not patched into a run under way; the run restarts so its result includes the
  // change.
  if (Checking()) {
    CheckAllSoon();
    return;
  }
  CheckNode(source_->NodeOf(index));
}

void TProblemList::CheckNode(const qf::ParamNode* node) {
  if (!node || !node->Record()) return;
  const int before = rowCount();
  // CountedAs gives the name the node is indexed under, or null if it is not indexed. A difference
  // from the record's current name means the name was edited.
  const qf::RecordText* counted = names_.CountedAs(node);
  const qf::RecordText& name = node->Record()->local_name;
  std::vector<const qf::ParamNode*> affected = {node};
  if (counted && *counted != name) {
    // The records sharing the old or the new name change with it, and so do
    // its members, whose names continue it.
    const qf::RecordText old_name = *counted;
    names_.Remove(node);
    names_.Add(node);
    // Nodes is read after Add, so the new name's list includes this node and the old name's list
    // holds only the nodes that still carry it.
    for (const qf::RecordText& shared : {old_name, name}) {
      const std::vector<const qf::ParamNode*> sharing = names_.Nodes(shared);
      affected.insert(affected.end(), sharing.begin(), sharing.end());
    }
    // Only the direct children are added, not their members.
    for (std::size_t row = 0; row < node->ChildCount(); ++row) {
      affected.push_back(node->Child(row));
    }
  }
  // Pointer order serves only to drop duplicates, such as the node itself appearing again in its
  // new name's list.
  std::sort(affected.begin(), affected.end());
  affected.erase(std::unique(affected.begin(), affected.end()), affected.end());
  beginResetModel();
  for (const qf::ParamNode* each : affected) Recheck(each);
  endResetModel();
  if (rowCount() != before) emit CountChanged(rowCount());
}

// Inserting 1200 nodes into a tree of 3000 counts as most of the tree, since 1200 > 1000 and 1200
// > 750; the tree count already includes the new nodes.
void TProblemList::RowsInserted(const QModelIndex& parent, int first, int last) {
  const std::vector<const qf::ParamNode*> added = SubtreesOf(parent, first, last);
  if (Checking() || MostOfTheTree(added.size())) {
    CheckAllSoon();
    return;
  }
  std::vector<qf::RecordText> names;
  for (const qf::ParamNode* node : added) {
    // Each added node enters the index before any check, so the nodes sharing its name are found.
    names_.Add(node);
    if (node->Record()) names.push_back(node->Record()->local_name);
  }
  std::vector<const qf::ParamNode*> affected = added;
  // `parent` is passed so that an insert at the root level also adds every root.
  AddDependents(parent, names, affected);
  RecheckMany(std::move(affected));
}

void TProblemList::RowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
  const std::vector<const qf::ParamNode*> removed = SubtreesOf(parent, first, last);
  removed_names_.clear();
  // A check under way holds the nodes that are about to go: it starts again
  // once they are gone.
  check_all_after_removal_ = Checking() || MostOfTheTree(removed.size());
  if (check_all_after_removal_) {
    // The run is cancelled while its nodes still exist; the new one waits for RowsRemoved.
    sliced_->Cancel();
    return;
  }
  for (const qf::ParamNode* node : removed) {
    // The names are kept for RowsRemoved, when the nodes are gone and can no longer be asked.
    if (const qf::RecordText* counted = names_.CountedAs(node)) removed_names_.push_back(*counted);
    names_.Remove(node);
  }
  // No finding may name a node that leaves the tree, even for a moment.
  const int before = rowCount();
  beginResetModel();
  Forget(removed);
  endResetModel();
  if (rowCount() != before) emit CountChanged(rowCount());
}

void TProblemList::RowsRemoved(const QModelIndex& parent) {
  if (check_all_after_removal_) {
    check_all_after_removal_ = false;
    CheckAllSoon();
    return;
  }
  std::vector<const qf::ParamNode*> affected;
  // The removed nodes are out of names_ by now, so only the survivors that shared their names are
  // rechecked.
  AddDependents(parent, removed_names_, affected);
  removed_names_.clear();
  RecheckMany(std::move(affected));
}

std::vector<const qf::ParamNode*> TProblemList::SubtreesOf(const QModelIndex& parent, int first,
                                                           int last) const {
  std::vector<const qf::ParamNode*> nodes;
  for (int row = first; row <= last; ++row) {
    // When rows are inserted they already exist in the source, and before removal they still do,
    // so the rows can be read in both cases.
    const qf::ParamNode* top = source_->NodeOf(source_->index(row, 0, parent));
    if (!top) continue;
    std::vector<const qf::ParamNode*> stack = {top};
    while (!stack.empty()) {
      const qf::ParamNode* node = stack.back();
      stack.pop_back();
      nodes.push_back(node);
      // Children are pushed in reverse so they pop in order: for A with children B and C the
      // result is A, B with its subtree, then C.
      for (std::size_t i = node->ChildCount(); i > 0; --i) stack.push_back(node->Child(i - 1));
    }
  }
  return nodes;
}

bool TProblemList::MostOfTheTree(std::size_t nodes) const {
  // Both limits must hold: 1200 changed nodes in a tree of 6000 stay incremental, since 6000 / 4 =
  // 1500.
  return nodes > 1000 && nodes > source_->Tree().NodeCount() / 4;
}

void TProblemList::AddDependents(const QModelIndex& parent,
                                 const std::vector<qf::RecordText>& names,
                                 std::vector<const qf::ParamNode*>& affected) const {
  for (const qf::RecordText& name : names) {
    const std::vector<const qf::ParamNode*> sharing = names_.Nodes(name);
    affected.insert(affected.end(), sharing.begin(), sharing.end());
  }
  // In the group layout only the first root is reached from [Main].
  if (!parent.isValid() && qf::UsesGroupLayout(version_())) {
    const qf::ParamTree& tree = source_->Tree();
    // An insert or removal among the roots can change which root comes first, so all roots are
    // rechecked.
    for (std::size_t row = 0; row < tree.RootCount(); ++row) affected.push_back(tree.Root(row));
  }
}

// The node's findings take the place of its old ones, or go at the end.
void TProblemList::Recheck(const qf::ParamNode* node) {
  FindingList fresh;
  qf::check::TreeChecker(version_(), names_).CheckNode(*node, fresh);
  const auto same = [node](const Finding& finding) { return finding.node == node; };
  const auto first = std::find_if(findings_.begin(), findings_.end(), same);
  // A node's findings are contiguous, so erasing from the first match to the first non-match
  // removes them all. With none, both iterators are end and the fresh findings are appended.
  const auto place = findings_.erase(first, std::find_if_not(first, findings_.end(), same));
  std::vector<Finding> items = fresh.Items();
  // Each fresh finding carries the node, so Forget, Recheck, NodeAt and FieldFindings can find it
  // by pointer.
  for (Finding& finding : items) finding.node = node;
  findings_.insert(place, items.begin(), items.end());
}

void TProblemList::RecheckMany(std::vector<const qf::ParamNode*> nodes) {
  std::sort(nodes.begin(), nodes.end());
  // Duplicates removed here would otherwise add the same findings twice.
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  if (nodes.empty()) return;
  const int before = rowCount();
  beginResetModel();
  Forget(nodes);
  // One checker serves the loop, as names_ does not change inside it.
  const qf::check::TreeChecker checker(version_(), names_);
  for (const qf::ParamNode* node : nodes) {
    FindingList fresh;
    checker.CheckNode(*node, fresh);
    for (const Finding& finding : fresh.Items()) {
      findings_.push_back(finding);
      findings_.back().node = node;
    }
  }
  endResetModel();
  if (rowCount() != before) emit CountChanged(rowCount());
}

void TProblemList::Forget(const std::vector<const qf::ParamNode*>& nodes) {
  const std::unordered_set<const qf::ParamNode*> gone(nodes.begin(), nodes.end());
  std::erase_if(findings_, [&gone](const Finding& finding) { return gone.contains(finding.node); });
}

const qf::ParamNode* TProblemList::NodeAt(int row) const {
  // A row out of range, such as -1 from an invalid index, gives null.
  if (row < 0 || row >= rowCount()) return nullptr;
  return findings_[static_cast<std::size_t>(row)].node;
}

QStringList TProblemList::FieldFindings(const qf::ParamNode* node, const char* field) const {
  QStringList messages;
  for (const Finding& finding : findings_) {
    // Findings about the whole node have no field and are skipped; the field name is compared as
    // text, not by pointer.
    if (finding.node == node && finding.field && std::string_view(finding.field) == field) {
      messages += QString::fromStdString(finding.message);
    }
  }
  return messages;
}

int TProblemList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(findings_.size());
}

QVariant TProblemList::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const Finding& finding = findings_[static_cast<std::size_t>(index.row())];
  // A finding without a node or record shows an empty name before the bracket.
  const QString name = finding.node && finding.node->Record()
                           ? qf::FromCp1251(finding.node->Record()->param_name)
                           : QString();
  return QStringLiteral("%1 [%2]: %3")
      .arg(name, qf::FromCp1251(finding.section), QString::fromStdString(finding.message));
}
