// Keeps the mouse wheel from changing a drop-down that does not have the
// focus: a wheel turned to scroll past it would otherwise pick another item
// (another model, another type) without the user noticing. The wheel event
// goes on to the parent, so what holds the drop-down still scrolls.
#pragma once

#include <QObject>

class QComboBox;

class TWheelGuard : public QObject {
  Q_OBJECT

 public:
  explicit TWheelGuard(QObject* parent = nullptr);

  // The drop-down takes the focus only from a click or the keyboard, and
  // answers the wheel only while it has the focus.
  void Guard(QComboBox* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
