// The findings of the tree check for the open document, kept up to date: a
// change of one record checks that record again (with the records that share
// its old or new internal name and its members, whose names follow it); nodes
// added or removed are checked with the records that share their names; a new
// document, a change of the model or a change of most of the tree checks
// everything; on a large document that check runs in slices between events,
// and any change meanwhile starts it again.
#pragma once

#include <QAbstractListModel>
#include <functional>
#include <string>
#include <vector>

#include "check/finding_list.h"
#include "check/name_count.h"

class TParamTreeModel;
class TSlicedTreeCheck;

class TProblemList : public QAbstractListModel {
  Q_OBJECT

 public:
  // `version` gives the model the document is saved in, at the moment it is asked.
  TProblemList(TParamTreeModel* source, std::function<int()> version, QObject* parent = nullptr);

  // At once, whatever the size of the document.
  void CheckAll();
  // At once for a document of at most one slice, else in slices.
  void CheckAllSoon();
  bool Checking() const;
  TSlicedTreeCheck& Sliced() const { return *sliced_; }
  void CheckNode(const qf::ParamNode* node);

  const qf::ParamNode* NodeAt(int row) const;
  // The findings about one field of a node (a key of the file, or the name).
  QStringList FieldFindings(const qf::ParamNode* node, const char* field) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 signals:
  void CountChanged(int count);

 private:
  void SlicedCheckFinished();
  void NodeChanged(const QModelIndex& index);
  void RowsInserted(const QModelIndex& parent, int first, int last);
  void RowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
  void RowsRemoved(const QModelIndex& parent);
  // The subtrees of rows first..last below parent, in tree order.
  std::vector<const qf::ParamNode*> SubtreesOf(const QModelIndex& parent, int first,
                                               int last) const;
  // A change of this many nodes is checked whole: cheaper than node by node.
  bool MostOfTheTree(std::size_t nodes) const;
  // The nodes whose findings depend on the names and places of `changed`.
  void AddDependents(const QModelIndex& parent, const std::vector<qf::RecordText>& names,
                     std::vector<const qf::ParamNode*>& affected) const;
  void Recheck(const qf::ParamNode* node);
  // Many nodes: their old findings go, the fresh ones go at the end.
  void RecheckMany(std::vector<const qf::ParamNode*> nodes);
  void Forget(const std::vector<const qf::ParamNode*>& nodes);

  TParamTreeModel* source_;
  std::function<int()> version_;
  TSlicedTreeCheck* sliced_;
  qf::check::NameCount names_;
  // Between the removal's two signals: the names the removed nodes had.
  std::vector<qf::RecordText> removed_names_;
  bool check_all_after_removal_ = false;
  // The findings, each node's together; a node checked again keeps its place.
  std::vector<qf::check::Finding> findings_;
};
