// The steps done since the last load, and whether the document differs from
// the state it had at the last load or save.
//
// The history keeps at most kStepLimit steps and forgets the oldest beyond.
// Its memory stays a small multiple of the document's: a node is held either
// by the tree or by the one step that took it out, and the other steps hold one
// record's values at most.
#pragma once

#include <QObject>
#include <QUndoStack>
#include <memory>

#include "mainform/undo_step.h"

class TUndoHistory : public QObject {
  Q_OBJECT

 public:
  static constexpr int kStepLimit = 1000;

  explicit TUndoHistory(QObject* parent = nullptr);
  ~TUndoHistory() override;

  // Does the step and keeps it. A change that arises while a step is undone
  // or redone (the window showing what the step restored) is no step.
  void Push(std::unique_ptr<TUndoStep> step);
  bool Applying() const { return applying_; }

  bool CanUndo() const { return stack_.canUndo(); }
  bool CanRedo() const { return stack_.canRedo(); }
  QString UndoName() const { return stack_.undoText(); }
  QString RedoName() const { return stack_.redoText(); }
  void Undo();
  void Redo();

  // True unless every step between the current state and the one last loaded
  // or saved leaves the document as it was.
  bool Modified() const;

  // A load: no steps, and the document as loaded.
  void Clear();
  // A save: the current state is the saved one.
  void MarkSaved();
  // The document is released: no steps, and no state is the saved one any
  // more if the document had changes.
  void Forget();

 signals:
  void Changed();

 private:
  QUndoStack stack_;
  bool applying_ = false;
};
