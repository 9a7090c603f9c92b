// The tree as the view shows it: the document narrowed to the nodes that the
// find text matches and, when asked, to the parameters whose value differs
// from their default, each with the groups above it. Parameters whose value
// differs from their default are shown in bold. The window keeps working on
// the document's own nodes and maps indexes at the view.
#pragma once

#include <QSortFilterProxyModel>
#include <vector>

#include "mainform/node_matcher.h"
#include "model/param_node.h"

class TParamTreeModel;

class TParamFilterModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit TParamFilterModel(TParamTreeModel* source, QObject* parent = nullptr);

  // `keep` (a node of the document, or invalid) stays shown whether or not it
  // passes, so that narrowing never takes the selection from the pane.
  void SetFilter(const QString& find_text, bool only_changed, const QModelIndex& keep);
  bool Narrowed() const { return !matcher_.Empty() || only_changed_; }
  // The nodes that pass, in tree order, taken afresh when the filter or the
  // shape of the tree changes; the groups shown only because something below
  // them passes are not here.
  const std::vector<const qf::ParamNode*>& Matches() const { return matches_; }

  qf::ParamNode* NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const qf::ParamNode* node) const;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 signals:
  void MatchesChanged();

 protected:
  bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

 private:
  bool Passes(const qf::ParamNode& node) const;
  void CollectMatches();

  TParamTreeModel* source_;
  TNodeMatcher matcher_{QString()};
  bool only_changed_ = false;
  QPersistentModelIndex keep_;
  std::vector<const qf::ParamNode*> matches_;
};
