// The application object: its title, its icon, and the display of an exception
// that escapes an event handler, after which the program goes on.
#pragma once

#include <QApplication>
#include <QTranslator>

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // A message box titled with the application's title, with an error icon.
  virtual void ShowException(const QString& message);

 private:
  void InstallQtTranslation();

  QTranslator qt_translation_;
};
