#include "mainform/right_click_guard.h"

#include <QMouseEvent>

TRightClickGuard::TRightClickGuard(QObject* parent) : QObject(parent) {}

bool TRightClickGuard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // The context menu event still follows: it is raised for the press
      // whether or not the press was handled.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
