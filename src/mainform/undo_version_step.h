// A model picked in the version selector. The model decides how the document
// is read and written, not what it holds, so the step leaves the
// unsaved-changes flag alone.
#pragma once

#include "mainform/undo_step.h"

class TMainForm;

class TVersionStep : public TUndoStep {
 public:
  TVersionStep(TMainForm& form, int before, int after, const QString& name);

  void undo() override;
  void redo() override;
  bool ChangesDocument() const override { return false; }

 private:
  TMainForm& form_;
  int before_;
  int after_;
  // The first redo is the pick the user has just made.
  bool done_ = false;
};
