// Opens the tree's pop-up menu for the node it is meant for. A right click on
// a node selects that node first, as every tree view of the desktop does, so
// the commands never act on a node the user did not point at; a right click
// on empty space acts on the selection as it stands. Shift+F10 and the Menu
// key open the menu at the selected node.
#pragma once

#include <QObject>

class QMenu;
class QPoint;
class QTreeView;

class TTreeMenuOpener : public QObject {
  Q_OBJECT

 public:
  TTreeMenuOpener(QTreeView* view, QMenu* menu);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenAtPointer(const QPoint& at);
  void OpenAtSelection();

  QTreeView* view_;
  QMenu* menu_;
};
