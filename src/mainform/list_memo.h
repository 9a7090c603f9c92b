// The list editor: one line per list item. It reports entering and leaving it,
// and refuses input that Windows-1251 cannot hold.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class TListMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TListMemo(QWidget* parent = nullptr);

  // The items as one line each.
  void SetItems(const QStringList& items);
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
};
