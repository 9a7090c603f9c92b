/*
 * Filters each guarded drop-down and holds back wheel events from it while it lacks the focus.
 */
#include "mainform/wheel_guard.h"

#include <QComboBox>
#include <QEvent>

TWheelGuard::TWheelGuard(QObject* parent) : QObject(parent) {}

void TWheelGuard::Guard(QComboBox* box) {
  box->setFocusPolicy(Qt::StrongFocus);
  box->installEventFilter(this);
}

bool TWheelGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && !widget->hasFocus()) {
      // Not handled here: the application offers it to the parent.
      event->ignore();
      // Returning true keeps the box from reacting, and the ignored state lets the event travel
      // on.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
