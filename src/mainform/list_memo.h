// The list editor: one line per list item. It reports entering and leaving it,
// and refuses input that Windows-1251 cannot hold.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

class TListMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TListMemo(QWidget* parent = nullptr);

  // The items as one line each. A long list is shown a run of lines at a
  // time between events, so the window answers while it fills; until the
  // last line is in, the memo is read-only, so no one edits a part of a list.
  void SetItems(const QStringList& items);
  bool Filling() const { return next_item_ < pending_.size(); }
  // The lines; an empty last line, which a final line break leaves, is no item.
  QStringList Items() const;

 signals:
  void Entered();
  void Left();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void AppendPendingRun();

  QStringList pending_;
  qsizetype next_item_ = 0;
  QTimer fill_timer_;
};
