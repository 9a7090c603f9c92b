#include "mainform/tree_item_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <limits>

#include "mainform/single_line_validator.h"

TTreeItemDelegate::TTreeItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* TTreeItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setValidator(new TSingleLineValidator(line));
    // Not cut at the default 32767 characters: confirming a long name unchanged
    // must not shorten it.
    line->setMaxLength(std::numeric_limits<int>::max());
  }
  return editor;
}

bool TTreeItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() == QEvent::ToolTip && index.isValid() && !TextIsCut(view, option, index)) {
    QToolTip::hideText();
    return true;
  }
  return QStyledItemDelegate::helpEvent(event, view, option, index);
}

// Cut by the column or by the right edge of what the view shows of it.
bool TTreeItemDelegate::TextIsCut(const QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QWidget* widget = item.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const QRect text_area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                              .intersected(view->viewport()->rect());
  // The style keeps a margin on each side of the text.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  return item.fontMetrics.horizontalAdvance(item.text) > text_area.width() - 2 * margin;
}
