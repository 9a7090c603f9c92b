// The findings of the tree check for the open document, kept up to date: a
// change of one record checks that record again (with the records that share
// its old or new internal name and its members, whose names follow it); a
// change of the tree's shape or of the model checks everything.
#pragma once

#include <QAbstractListModel>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "check/finding_list.h"
#include "check/name_count.h"

class TParamTreeModel;

class TProblemList : public QAbstractListModel {
  Q_OBJECT

 public:
  // `version` gives the model the document is saved in, at the moment it is asked.
  TProblemList(TParamTreeModel* source, std::function<int()> version, QObject* parent = nullptr);

  void CheckAll();
  void CheckNode(const qf::ParamNode* node);

  const qf::ParamNode* NodeAt(int row) const;
  // The findings about one field of a node (a key of the file, or the name).
  QStringList FieldFindings(const qf::ParamNode* node, const char* field) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 signals:
  void CountChanged(int count);

 private:
  void NodeChanged(const QModelIndex& index);
  void Recheck(const qf::ParamNode* node);
  void Index(const qf::ParamNode* node, const std::string& name);
  void Unindex(const qf::ParamNode* node, const std::string& name);

  TParamTreeModel* source_;
  std::function<int()> version_;
  qf::check::NameCount names_;
  // The name each node was counted under, and the nodes under each name.
  std::unordered_map<const qf::ParamNode*, std::string> counted_as_;
  std::unordered_map<std::string, std::vector<const qf::ParamNode*>> by_name_;
  // The findings, each node's together; a node checked again keeps its place.
  std::vector<qf::check::Finding> findings_;
};
