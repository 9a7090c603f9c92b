// In-place editing of a node's text, refusing what Windows-1251 cannot hold.
#pragma once

#include <QStyledItemDelegate>

class TTreeItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TTreeItemDelegate(QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
};
