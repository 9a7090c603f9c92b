// A header text typed on the page "Основные". Consecutive typing into one
// field is one step. Like any change of the header, it leaves the
// unsaved-changes flag alone.
#pragma once

#include "mainform/undo_step.h"

class QLineEdit;
class TMainForm;

class THeaderStep : public TUndoStep {
 public:
  THeaderStep(TMainForm& form, QLineEdit* edit, QString before, QString after, const QString& name,
              int merge_key);

  void undo() override;
  void redo() override;
  int id() const override { return merge_key_; }
  bool mergeWith(const QUndoCommand* other) override;
  bool ChangesDocument() const override { return false; }

 private:
  TMainForm& form_;
  QLineEdit* edit_;
  QString before_;
  QString after_;
  int merge_key_;
  // The first redo is the text the user has just typed.
  bool done_ = false;
};
