#include "mainform/problem_list.h"

#include <algorithm>
#include <utility>

#include "check/name_set.h"
#include "check/tree_checker.h"
#include "mainform/cp1251_text.h"
#include "mainform/param_tree_model.h"

using qf::check::Finding;
using qf::check::FindingList;

TProblemList::TProblemList(TParamTreeModel* source, std::function<int()> version, QObject* parent)
    : QAbstractListModel(parent), source_(source), version_(std::move(version)) {
  connect(source, &QAbstractItemModel::dataChanged, this, &TProblemList::NodeChanged);
  connect(source, &QAbstractItemModel::rowsInserted, this, &TProblemList::CheckAll);
  connect(source, &QAbstractItemModel::rowsRemoved, this, &TProblemList::CheckAll);
  connect(source, &QAbstractItemModel::modelReset, this, &TProblemList::CheckAll);
}

void TProblemList::CheckAll() {
  beginResetModel();
  const qf::ParamTree& tree = source_->Tree();
  names_ = qf::check::NameCount(tree);
  counted_as_.clear();
  by_name_.clear();
  tree.ForEachInTreeOrder([this](const qf::ParamNode& node) {
    if (node.Record()) Index(&node, node.Record()->local_name);
  });
  FindingList found = qf::check::TreeChecker(version_(), names_).CheckTree(tree);
  findings_ = found.Items();
  endResetModel();
  emit CountChanged(rowCount());
}

void TProblemList::NodeChanged(const QModelIndex& index) {
  CheckNode(source_->NodeOf(index));
}

void TProblemList::CheckNode(const qf::ParamNode* node) {
  if (!node || !node->Record()) return;
  const int before = rowCount();
  const auto counted = counted_as_.find(node);
  const std::string& name = node->Record()->local_name;
  std::vector<const qf::ParamNode*> affected = {node};
  if (counted != counted_as_.end() && counted->second != name) {
    // The records sharing the old or the new name change with it.
    const std::string old_name = counted->second;
    names_.Remove(old_name);
    Unindex(node, old_name);
    names_.Add(name);
    Index(node, name);
    for (const std::string& shared : {old_name, name}) {
      const auto sharing = by_name_.find(qf::check::NameSet::Folded(shared));
      if (sharing != by_name_.end()) {
        affected.insert(affected.end(), sharing->second.begin(), sharing->second.end());
      }
    }
    for (std::size_t row = 0; row < node->ChildCount(); ++row) {
      affected.push_back(node->Child(row));
    }
  }
  std::sort(affected.begin(), affected.end());
  affected.erase(std::unique(affected.begin(), affected.end()), affected.end());
  beginResetModel();
  for (const qf::ParamNode* each : affected) Recheck(each);
  endResetModel();
  if (rowCount() != before) emit CountChanged(rowCount());
}

// The node's findings take the place of its old ones, or go at the end.
void TProblemList::Recheck(const qf::ParamNode* node) {
  FindingList fresh;
  qf::check::TreeChecker(version_(), names_).CheckNode(*node, fresh);
  const auto same = [node](const Finding& finding) { return finding.node == node; };
  const auto first = std::find_if(findings_.begin(), findings_.end(), same);
  const auto place = findings_.erase(first, std::find_if_not(first, findings_.end(), same));
  std::vector<Finding> items = fresh.Items();
  for (Finding& finding : items) finding.node = node;
  findings_.insert(place, items.begin(), items.end());
}

void TProblemList::Index(const qf::ParamNode* node, const std::string& name) {
  counted_as_[node] = name;
  by_name_[qf::check::NameSet::Folded(name)].push_back(node);
}

void TProblemList::Unindex(const qf::ParamNode* node, const std::string& name) {
  auto& nodes = by_name_[qf::check::NameSet::Folded(name)];
  nodes.erase(std::remove(nodes.begin(), nodes.end(), node), nodes.end());
}

const qf::ParamNode* TProblemList::NodeAt(int row) const {
  if (row < 0 || row >= rowCount()) return nullptr;
  return findings_[static_cast<std::size_t>(row)].node;
}

QStringList TProblemList::FieldFindings(const qf::ParamNode* node, const char* field) const {
  QStringList messages;
  for (const Finding& finding : findings_) {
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
  const QString name = finding.node && finding.node->Record()
                           ? qf::FromCp1251(finding.node->Record()->param_name)
                           : QString();
  return QStringLiteral("%1 [%2]: %3")
      .arg(name, qf::FromCp1251(finding.section), QString::fromStdString(finding.message));
}
