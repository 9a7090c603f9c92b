// In-place editing of a node's text, refusing line breaks and what
// Windows-1251 cannot hold; and the tooltip of a node whose text is cut.
#pragma once

#include <QStyledItemDelegate>

class TTreeItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TTreeItemDelegate(QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  // The tooltip shows only for a node whose text the view does not show whole.
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 private:
  bool TextIsCut(const QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const;
};
