#include "mainform/undo_keys.h"

#include <QKeyEvent>
#include <utility>

namespace {

bool Matches(const QKeyEvent& event, const QList<QKeySequence>& keys) {
  const QKeySequence pressed(event.keyCombination());
  for (const QKeySequence& sequence : keys) {
    if (sequence.matches(pressed) == QKeySequence::ExactMatch) return true;
  }
  return false;
}

}  // namespace

QList<QKeySequence> UndoKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
}

QList<QKeySequence> RedoKeys() {
  return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}

TUndoKeys::TUndoKeys(std::function<void()> undo, std::function<void()> redo, QObject* parent)
    : QObject(parent), undo_(std::move(undo)), redo_(std::move(redo)) {}

// The edit claims the keys (so no shortcut of the window runs twice), and the
// key press then runs the window's command instead of the edit's own undo.
bool TUndoKeys::eventFilter(QObject* watched, QEvent* event) {
  const bool override = event->type() == QEvent::ShortcutOverride;
  if (!override && event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const bool undo = Matches(key, UndoKeys());
  const bool redo = !undo && Matches(key, RedoKeys());
  if (!undo && !redo) return QObject::eventFilter(watched, event);
  event->accept();
  if (!override) (undo ? undo_ : redo_)();
  return true;
}
