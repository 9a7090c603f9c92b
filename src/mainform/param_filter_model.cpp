#include "mainform/param_filter_model.h"

#include <QFont>

#include "mainform/param_tree_model.h"
#include "model/changed_value.h"

TParamFilterModel::TParamFilterModel(TParamTreeModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
  // A node that the user edits out of the filter stays where it is, under the
  // user's hands; the filter is applied when its text or toggle changes.
  setDynamicSortFilter(false);
  setRecursiveFilteringEnabled(true);
  setSourceModel(source);
  // No node released by a removal or a load stays in the list.
  connect(source, &QAbstractItemModel::rowsInserted, this, &TParamFilterModel::CollectMatches);
  connect(source, &QAbstractItemModel::rowsRemoved, this, &TParamFilterModel::CollectMatches);
  connect(source, &QAbstractItemModel::modelReset, this, &TParamFilterModel::CollectMatches);
}

void TParamFilterModel::SetFilter(const QString& find_text, bool only_changed,
                                  const QModelIndex& keep) {
  matcher_ = TNodeMatcher(find_text);
  only_changed_ = only_changed;
  keep_ = keep;
  CollectMatches();
  // The view is laid out once over the new rows. Filtering the mapping in
  // place would remove row ranges one at a time, and Qt updates every
  // persistent index of the view for each range: minutes on a large tree.
  invalidate();
}

void TParamFilterModel::CollectMatches() {
  matches_.clear();
  if (Narrowed()) {
    source_->Tree().ForEachInTreeOrder([this](const qf::ParamNode& node) {
      if (Passes(node)) matches_.push_back(&node);
    });
  }
  emit MatchesChanged();
}

bool TParamFilterModel::Passes(const qf::ParamNode& node) const {
  const qf::one_param* record = node.Record();
  if (!record) return false;
  if (only_changed_ && !qf::ValueDiffersFromDefault(*record)) return false;
  return matcher_.Matches(*record);
}

qf::ParamNode* TParamFilterModel::NodeOf(const QModelIndex& index) const {
  return source_->NodeOf(mapToSource(index));
}

QModelIndex TParamFilterModel::IndexOf(const qf::ParamNode* node) const {
  return mapFromSource(source_->IndexOf(node));
}

QVariant TParamFilterModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::FontRole) {
    const qf::ParamNode* node = NodeOf(index);
    if (node && node->Record() && qf::ValueDiffersFromDefault(*node->Record())) {
      QFont bold;
      bold.setBold(true);
      return bold;
    }
  }
  return QSortFilterProxyModel::data(index, role);
}

// Called for every row while the view is narrowed; the groups above a passing
// node are let through by the recursive filtering.
bool TParamFilterModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const {
  if (!Narrowed()) return true;
  const QModelIndex index = source_->index(source_row, 0, source_parent);
  if (index == keep_) return true;
  const qf::ParamNode* node = source_->NodeOf(index);
  return node && Passes(*node);
}
