#include "mainform/list_memo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

#include "mainform/cp1251_text.h"

namespace {

// A pop-up menu takes the focus only for as long as it is open; for the list
// editor that is neither entering nor leaving it.
bool MovesFocus(const QFocusEvent* event) {
  return event->reason() != Qt::PopupFocusReason;
}

}  // namespace

TListMemo::TListMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(WidgetWidth);
  // A list longer than the page shows that there is more.
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // An item holds no tab: Tab moves on to the next control, as in every field.
  setTabChangesFocus(true);
}

void TListMemo::SetItems(const QStringList& items) {
  QString text;
  for (const QString& item : items) text += item + QLatin1Char('\n');
  setPlainText(text);
  document()->setModified(false);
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
