// A change of the document that can be taken back and done again. Steps that
// change only how the document is read and written (the model chosen, the
// header texts) leave the unsaved-changes flag alone, as such changes always
// have.
#pragma once

#include <QUndoCommand>

class TUndoStep : public QUndoCommand {
 public:
  explicit TUndoStep(const QString& name) { setText(name); }

  virtual bool ChangesDocument() const { return true; }
};
