/*
 * An undoable step that applies precomputed record changes and subtree additions, and takes them
 * back. Redo writes each record's "after" copy, reports it to the form, then hands each held
 * subtree to the form at a row worked out at that moment. Undo takes the subtrees back in reverse
 * and restores the "before" copies. Both end by showing the node that was selected when the step
 * was made.
 */
#include "mainform/take_over_step.h"

#include <QStringLiteral>
#include <utility>

#include "mainform/main_form.h"
#include "mainform/undo_record_step.h"

TTakeOverStep::TTakeOverStep(TMainForm& form, std::vector<RecordChange> changes,
                             std::vector<Addition> additions, qf::ParamNode* selected)
    : TUndoStep(QStringLiteral("Принять из другого файла")),
      form_(form),
      changes_(std::move(changes)),
      additions_(std::move(additions)),
      selected_(selected) {
  // The root pointer outlives the unique_ptr's hand-over to the form, so undo can find the subtree
  // to take back.
  for (Addition& addition : additions_) addition.node = addition.subtree.get();
}

// The additions go out in the reverse order they came in, so each leaves the
// rows as they were before it.
void TTakeOverStep::undo() {
  for (auto it = additions_.rbegin(); it != additions_.rend(); ++it) {
    // The form gives ownership back, ready for the next redo.
    it->subtree = form_.TakeNode(it->node);
  }
  for (const RecordChange& change : changes_) {
    *change.node->Record() = CopyRecord(change.before);
    form_.RecordChanged(change.node);
  }
  form_.ShowStepNode(selected_);
}

void TTakeOverStep::redo() {
  for (const RecordChange& change : changes_) {
    *change.node->Record() = CopyRecord(change.after);
    form_.RecordChanged(change.node);
  }
  for (Addition& addition : additions_) {
    // Worked out only now, because `after` may be a node that an earlier addition has just put in.
    const std::size_t row = RowOf(addition);
    form_.PutNode(addition.parent, row, std::move(addition.subtree));
  }
  form_.ShowStepNode(selected_);
}

std::size_t TTakeOverStep::RowOf(const Addition& addition) const {
  // An `after` node at row 3 puts the subtree at row 4.
  if (addition.after) return addition.after->Row() + 1;
  if (!addition.at_end) return 0;
  return addition.parent ? addition.parent->ChildCount() : form_.Tree().RootCount();
}
