// The document tree as the tree view sees it. The adapter owns the tree and is
// the only way the window changes its shape, so that every change reaches the
// view as an insert, remove or reset. Records themselves are edited in place by
// the window, which then calls NodeChanged().
#pragma once

#include <QAbstractItemModel>
#include <memory>

#include "model/param_tree.h"

class TParamTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  explicit TParamTreeModel(QObject* parent = nullptr);

  const qf::ParamTree& Tree() const { return tree_; }

  qf::ParamNode* NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const qf::ParamNode* node) const;

  qf::ParamNode* Attach(qf::ParamNode* parent, std::unique_ptr<qf::one_param> record);
  // The nodes leave the view before their records are released, so nothing that
  // reacts to the removal can reach a released record.
  void Remove(qf::ParamNode* node, qf::one_param*& captured);
  // A subtree taken out for an undo step keeps its records; Reattach puts
  // the same nodes back.
  std::unique_ptr<qf::ParamNode> Detach(qf::ParamNode* node);
  void Reattach(qf::ParamNode* parent, std::size_t row, std::unique_ptr<qf::ParamNode> subtree);
  void ClearParams(qf::one_param*& captured);
  void Replace(qf::ParamTree tree, qf::one_param*& captured);
  void NodeChanged(const qf::ParamNode* node);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // An in-place edit only reports the text; the window decides what it changes.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 signals:
  void NodeTextEdited(qf::ParamNode* node, const QString& text);

 private:
  qf::ParamTree tree_;
};
