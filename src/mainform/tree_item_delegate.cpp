#include "mainform/tree_item_delegate.h"

#include <QLineEdit>
#include <limits>

#include "mainform/cp1251_validator.h"

TTreeItemDelegate::TTreeItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* TTreeItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setValidator(new TCp1251Validator(line));
    // Not cut at the default 32767 characters: confirming a long name unchanged
    // must not shorten it.
    line->setMaxLength(std::numeric_limits<int>::max());
  }
  return editor;
}
