#include "mainform/list_memo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "mainform/cp1251_text.h"

namespace {

// A pop-up menu takes the focus only for as long as it is open; for the list
// editor that is neither entering nor leaving it.
// Lines added to the memo at a time while a long list fills it: a small
// fraction of a second's work.
constexpr qsizetype kItemsPerRun = 4096;

bool MovesFocus(const QFocusEvent* event) {
  return event->reason() != Qt::PopupFocusReason;
}

}  // namespace

TListMemo::TListMemo(QWidget* parent) : QPlainTextEdit(parent) {
  fill_timer_.setInterval(0);
  connect(&fill_timer_, &QTimer::timeout, this, &TListMemo::AppendPendingRun);
  setLineWrapMode(WidgetWidth);
  // A list longer than the page shows that there is more.
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // An item holds no tab: Tab moves on to the next control, as in every field.
  setTabChangesFocus(true);
}

void TListMemo::SetItems(const QStringList& items) {
  pending_ = items;
  next_item_ = 0;
  setPlainText(QString());
  document()->setUndoRedoEnabled(false);
  AppendPendingRun();
}

void TListMemo::AppendPendingRun() {
  const qsizetype end = std::min(pending_.size(), next_item_ + kItemsPerRun);
  QString text;
  for (qsizetype i = next_item_; i < end; ++i) text += pending_.at(i) + QLatin1Char('\n');
  next_item_ = end;
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(text);
  document()->setModified(false);
  if (Filling()) {
    setReadOnly(true);
    fill_timer_.start();
    return;
  }
  fill_timer_.stop();
  pending_.clear();
  next_item_ = 0;
  setReadOnly(false);
  document()->setUndoRedoEnabled(true);
}

QStringList TListMemo::Items() const {
  // The blocks' own texts: toPlainText() would turn a no-break space into a
  // plain one and so change an item that was never touched.
  QStringList lines;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    lines += block.text().split(QChar::LineSeparator);
  }
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

void TListMemo::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  if (MovesFocus(event)) emit Entered();
}

void TListMemo::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (MovesFocus(event)) emit Left();
}

void TListMemo::keyPressEvent(QKeyEvent* event) {
  if (!qf::FitsCp1251(event->text())) {
    QApplication::beep();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TListMemo::inputMethodEvent(QInputMethodEvent* event) {
  if (qf::FitsCp1251(event->commitString())) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  QApplication::beep();
  QInputMethodEvent refused(event->preeditString(), event->attributes());
  QPlainTextEdit::inputMethodEvent(&refused);
}

bool TListMemo::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasText() && qf::FitsCp1251(source->text());
}

void TListMemo::insertFromMimeData(const QMimeData* source) {
  if (!canInsertFromMimeData(source)) {
    QApplication::beep();
    return;
  }
  QMimeData plain;
  plain.setText(source->text());
  QPlainTextEdit::insertFromMimeData(&plain);
}
