/*
 * Wraps a QUndoStack and forwards its index and clean changes as Changed. While a step is pushed,
 * undone or redone, applying_ is set, and any nested Push, Undo or Redo returns without effect.
 * Modified looks only at the steps between the clean index and the current one.
 */
#include "mainform/undo_history.h"

#include <algorithm>

namespace {

// Marks the duration of a step's undo or redo.
class TApplying {
 public:
  // The flag is set on construction and cleared in the destructor, so it drops however the call
  // ends.
  explicit TApplying(bool& flag) : flag_(flag) { flag_ = true; }
  ~TApplying() { flag_ = false; }
  TApplying(const TApplying&) = delete;
  TApplying& operator=(const TApplying&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TUndoHistory::TUndoHistory(QObject* parent) : QObject(parent) {
  stack_.setUndoLimit(kStepLimit);
  connect(&stack_, &QUndoStack::indexChanged, this, &TUndoHistory::Changed);
  connect(&stack_, &QUndoStack::cleanChanged, this, &TUndoHistory::Changed);
}

// The stack empties itself as it goes, which the window, itself on its way
// out, must not hear of.
TUndoHistory::~TUndoHistory() {
  stack_.disconnect(this);
}

void TUndoHistory::Push(std::unique_ptr<TUndoStep> step) {
  // A nested push discards the step along with its unique_ptr.
  if (applying_) return;
  const TApplying applying(applying_);
  // QUndoStack::push runs the step's redo, so the flag is already set while the window reacts to
  // it.
  stack_.push(step.release());
}

void TUndoHistory::Undo() {
  if (applying_) return;
  const TApplying applying(applying_);
  stack_.undo();
}

void TUndoHistory::Redo() {
  if (applying_) return;
  const TApplying applying(applying_);
  stack_.redo();
}

bool TUndoHistory::Modified() const {
  const int clean = stack_.cleanIndex();
  // A negative clean index means no state on the stack is the saved one, so the document counts as
  // modified.
  if (clean < 0) return true;
  const int index = stack_.index();
  // Commands at indexes from the lower to the higher of the two lie between the states, in either
  // direction. With clean 2 and index 5, commands 2, 3 and 4 are checked.
  for (int i = std::min(clean, index); i < std::max(clean, index); ++i) {
    if (static_cast<const TUndoStep*>(stack_.command(i))->ChangesDocument()) return true;
  }
  return false;
}

void TUndoHistory::Clear() {
  stack_.clear();
  emit Changed();
}

void TUndoHistory::MarkSaved() {
  stack_.setClean();
  emit Changed();
}

void TUndoHistory::Forget() {
  const bool modified = Modified();
  stack_.clear();
  // After clear the empty stack is clean. Without resetClean, a changed document would read as
  // unmodified.
  if (modified) stack_.resetClean();
  emit Changed();
}
