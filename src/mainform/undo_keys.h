// The keys of undo and redo, and a filter that gives them to the window's
// history instead of to the line edit that has the focus.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>

QList<QKeySequence> UndoKeys();
QList<QKeySequence> RedoKeys();

class TUndoKeys : public QObject {
 public:
  TUndoKeys(std::function<void()> undo, std::function<void()> redo, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> undo_;
  std::function<void()> redo_;
};
