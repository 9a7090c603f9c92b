#include "mainform/main_form.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Конфигуратор файлов системы QF"));
  resize(642, 429);
}
