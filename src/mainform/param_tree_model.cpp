/*
 * Adapts the document's node tree to Qt's item model by storing each node as its index's internal
 * pointer, so mapping either way is a cast plus the node's own row and parent. Every change of
 * shape is wrapped in Qt's begin/end calls around the tree operation, so the view and the filter
 * model above it are told of each row before or after it moves. Record edits do not pass through
 * here: setData only emits the new text, and NodeChanged announces the result.
 */
#include "mainform/param_tree_model.h"

#include <utility>

#include "mainform/cp1251_text.h"

TParamTreeModel::TParamTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

qf::ParamNode* TParamTreeModel::NodeOf(const QModelIndex& index) const {
  // An index from another model, such as the filter model, gives null instead of a misread
  // pointer, so view indexes must be mapped to the source first.
  if (!index.isValid() || index.model() != this) return nullptr;
  return static_cast<qf::ParamNode*>(index.internalPointer());
}

QModelIndex TParamTreeModel::IndexOf(const qf::ParamNode* node) const {
  if (!node) return {};
  // There is only one column, so the column is 0. A null node gives the invalid index, which
  // stands for the root level. The const_cast is needed because Qt stores a non-const pointer.
  return createIndex(static_cast<int>(node->Row()), 0, const_cast<qf::ParamNode*>(node));
}

qf::ParamNode* TParamTreeModel::Attach(qf::ParamNode* parent,
                                       std::unique_ptr<qf::one_param> record) {
  // The record always goes after the last child, so its row equals the current count: under a
  // parent with 3 children it lands at row 3. The count is read before the tree changes, as
  // beginInsertRows needs it.
  const int row = static_cast<int>(parent ? parent->ChildCount() : tree_.RootCount());
  beginInsertRows(IndexOf(parent), row, row);
  qf::ParamNode* node = tree_.Attach(parent, std::move(record));
  endInsertRows();
  return node;
}

void TParamTreeModel::Remove(qf::ParamNode* node, qf::one_param*& captured) {
  // The row and parent are read while the node is still attached, because after Detach its row no
  // longer places it.
  const int row = static_cast<int>(node->Row());
  beginRemoveRows(IndexOf(node->Parent()), row, row);
  std::unique_ptr<qf::ParamNode> detached = tree_.Detach(node);
  endRemoveRows();
  qf::ParamTree::Release(std::move(detached), captured);
}

std::unique_ptr<qf::ParamNode> TParamTreeModel::Detach(qf::ParamNode* node) {
  const int row = static_cast<int>(node->Row());
  beginRemoveRows(IndexOf(node->Parent()), row, row);
  std::unique_ptr<qf::ParamNode> detached = tree_.Detach(node);
  endRemoveRows();
  return detached;
}

void TParamTreeModel::Reattach(qf::ParamNode* parent, std::size_t row,
                               std::unique_ptr<qf::ParamNode> subtree) {
  // `row` must lie between 0 and the parent's child count; it is narrowed to int for Qt.
  const int at = static_cast<int>(row);
  beginInsertRows(IndexOf(parent), at, at);
  tree_.Insert(parent, row, std::move(subtree));
  endInsertRows();
}

void TParamTreeModel::ClearParams(qf::one_param*& captured) {
  Replace(qf::ParamTree(), captured);
}

void TParamTreeModel::Replace(qf::ParamTree tree, qf::one_param*& captured) {
  beginResetModel();
  // The new tree is in place before endResetModel, so views rebuilt on reset see only it. The old
  // tree's records are released afterwards.
  qf::ParamTree old = std::exchange(tree_, std::move(tree));
  endResetModel();
  old.ClearParams(captured);
}

void TParamTreeModel::NodeChanged(const qf::ParamNode* node) {
  const QModelIndex index = IndexOf(node);
  // Only the node's own row is announced, for the two roles that read its display name.
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
}

QModelIndex TParamTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (!hasIndex(row, column, parent)) return {};
  const qf::ParamNode* owner = NodeOf(parent);
  const auto at = static_cast<std::size_t>(row);
  // hasIndex has already checked the row against rowCount(parent), so Child and Root are in range.
  return createIndex(row, column, owner ? owner->Child(at) : tree_.Root(at));
}

QModelIndex TParamTreeModel::parent(const QModelIndex& child) const {
  const qf::ParamNode* node = NodeOf(child);
  return node ? IndexOf(node->Parent()) : QModelIndex();
}

int TParamTreeModel::rowCount(const QModelIndex& parent) const {
  // Qt also asks for the children of other columns; only column 0 has any.
  if (parent.column() > 0) return 0;
  const qf::ParamNode* node = NodeOf(parent);
  return static_cast<int>(node ? node->ChildCount() : tree_.RootCount());
}

int TParamTreeModel::columnCount(const QModelIndex& /*parent*/) const {
  return 1;
}

QVariant TParamTreeModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole) return {};
  const qf::ParamNode* node = NodeOf(index);
  // A node without a record shows no text and no tip.
  if (!node || !node->Record()) return {};
  const qf::one_param& record = *node->Record();
  // The whole display name and the internal name, for a node whose text the
  // view cuts (the delegate shows the tip only then).
  if (role == Qt::ToolTipRole) {
    return qf::FromCp1251(record.param_name) + QLatin1Char('\n') +
           qf::FromCp1251(record.local_name);
  }
  return qf::FromCp1251(record.param_name);
}

Qt::ItemFlags TParamTreeModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Every valid index is editable, since setData only passes the text on.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool TParamTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  qf::ParamNode* node = NodeOf(index);
  if (!node || role != Qt::EditRole) return false;
  emit NodeTextEdited(node, value.toString());
  // Returns true before anything has changed; the receiver of NodeTextEdited decides what, if
  // anything, to apply.
  return true;
}
