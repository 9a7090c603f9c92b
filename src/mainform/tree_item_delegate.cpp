#include "mainform/tree_item_delegate.h"

#include <QLineEdit>

#include "mainform/cp1251_validator.h"

TTreeItemDelegate::TTreeItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* TTreeItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setValidator(new TCp1251Validator(line));
  }
  return editor;
}
