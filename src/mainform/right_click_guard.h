// Keeps a right click in the tree from moving the selection: the pop-up menu
// acts on the node that was selected before.
#pragma once

#include <QObject>

class TRightClickGuard : public QObject {
  Q_OBJECT

 public:
  explicit TRightClickGuard(QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
