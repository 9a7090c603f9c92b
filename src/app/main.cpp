#include <QApplication>

#include "mainform/main_form.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Конфигуратор"));
  TMainForm form;
  form.show();
  app.exec();
  return 0;
}
