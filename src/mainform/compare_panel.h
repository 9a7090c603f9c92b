// The differences between the document and another file, in a window of their
// own: one row per record (only in this file, only in the other, changed) with
// a row per changed field below it. Choosing a row shows its node in the tree;
// "Принять" takes over the checked values and records of the other file as one
// undoable step.
//
// The comparison points into the document, so any change of the document
// drops it at once, before a pointer of it can dangle, and it is made anew
// once the change is over.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "compare/file_comparison.h"
#include "mainform/compared_document.h"

class QAbstractItemModel;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TMainForm;
class TUndoHistory;

class TComparePanel : public QWidget {
  Q_OBJECT

 public:
  // Columns of the list.
  enum Column { kRecordColumn, kChangeColumn, kHereColumn, kThereColumn };

  // `document` is the model the window shows the document through; the panel
  // is a window of its own above `form`.
  TComparePanel(TMainForm& form, QAbstractItemModel* document, TUndoHistory* history);

  void Compare(TComparedDocument other);
  bool Comparing() const { return other_.has_value(); }
  QTreeWidget* List() const { return list_; }

  // The document changed: the rows go now, the comparison is made anew later.
  void Invalidate();
  void Refresh();
  void AcceptChecked();
  void CloseComparison();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::optional<std::int32_t> OtherCode() const;
  void AddHeaderRows();
  void AddRecordRow(std::size_t position);
  void ShowSummary();
  void ShowChosenNode();

  TMainForm& form_;
  std::optional<TComparedDocument> other_;
  std::optional<qf::FileComparison> comparison_;
  bool refresh_pending_ = false;
  QLabel* summary_;
  QTreeWidget* list_;
  QPushButton* accept_;
  QPushButton* close_;
};
