// The check of a whole document in slices between events, so that a large
// file shows its tree at once and its problems a moment later. The nodes are
// taken in tree order when the check starts; the owner cancels it before any
// of them can leave the document.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <vector>

#include "check/finding_list.h"
#include "check/name_count.h"
#include "model/param_tree.h"

class TSlicedTreeCheck : public QObject {
  Q_OBJECT

 public:
  explicit TSlicedTreeCheck(QObject* parent = nullptr);

  // Nodes taken per turn of the event loop.
  void SetSlice(std::size_t nodes) { slice_ = nodes; }
  std::size_t Slice() const { return slice_; }

  void Start(const qf::ParamTree& tree, int model);
  void Cancel();
  bool Running() const { return !nodes_.empty(); }

  // Once Finished is signalled: what the check found.
  qf::check::NameCount TakeNames() { return std::move(names_); }
  qf::check::FindingList TakeFindings() { return std::move(found_); }

 signals:
  void Finished();

 private:
  void NextSlice();

  std::size_t slice_ = 4096;
  int model_ = 0;
  QTimer turn_;
  std::vector<const qf::ParamNode*> nodes_;
  std::size_t counted_ = 0;  // nodes counted by name, the first pass
  std::size_t checked_ = 0;  // nodes checked, the second pass
  qf::check::NameCount names_;
  qf::check::FindingList found_;
};
