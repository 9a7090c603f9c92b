/*
 * Opens a pop-up menu for a tree view through an event filter on both the view and its viewport,
 * and is owned by the view. Right-button presses, releases and double clicks are swallowed. A
 * context menu request from the mouse on the viewport opens the menu at the pointer, selecting the
 * row there. Any other request, and Shift+F10 on the view, opens it at the first selected row.
 */
#include "mainform/tree_menu_opener.h"

#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeView>

TTreeMenuOpener::TTreeMenuOpener(QTreeView* view, QMenu* menu)
    : QObject(view), view_(view), menu_(menu) {
  // Keys reach the view itself, while mouse and mouse-raised menu requests reach the viewport, so
  // both are watched.
  view_->installEventFilter(this);
  view_->viewport()->installEventFilter(this);
}

bool TTreeMenuOpener::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // The view would move the selection on a press anywhere, empty space
      // included, and could start a rename; the menu request that follows
      // the press selects what the pointer is on.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
      break;
    default:
      break;
  }
  // A request from the keyboard, or one reaching the view rather than the viewport, has no
  // meaningful pointer position.
  if (event->type() == QEvent::ContextMenu) {
    const auto* request = static_cast<QContextMenuEvent*>(event);
    if (request->reason() == QContextMenuEvent::Mouse && watched == view_->viewport()) {
      OpenAtPointer(request->pos());
    } else {
      OpenAtSelection();
    }
    // Consumed, so the view's own context menu handling does not run as well.
    return true;
  }
  if (event->type() == QEvent::KeyPress && watched == view_) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The modifiers must be Shift alone; Ctrl+Shift+F10 does not match.
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
      OpenAtSelection();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void TTreeMenuOpener::OpenAtPointer(const QPoint& at) {
  const QModelIndex index = view_->indexAt(at);
  // On empty space the index is invalid, so the selection is left as it is.
  if (index.isValid()) {
    view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  }
  menu_->popup(view_->viewport()->mapToGlobal(at));
}

void TTreeMenuOpener::OpenAtSelection() {
  const QModelIndexList rows = view_->selectionModel()->selectedRows();
  // With nothing selected, the menu opens at the middle of the viewport.
  QPoint at = view_->viewport()->rect().center();
  if (!rows.isEmpty()) {
    // Scrolled first so that visualRect gives a place inside the visible area.
    view_->scrollTo(rows.constFirst());
    at = view_->visualRect(rows.constFirst()).center();
  }
  menu_->popup(view_->viewport()->mapToGlobal(at));
}
