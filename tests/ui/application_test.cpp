// The application object: title, icon, and an exception escaping a handler
// shown in a message box while the program goes on.
#include <QIcon>
#include <QTest>
#include <stdexcept>

#include "app/application.h"

namespace {

class TRecordingApplication : public TApplication {
 public:
  using TApplication::TApplication;
  void ShowException(const QString& message) override { shown += message; }
  QStringList shown;
};

// Answers user events by throwing, as a failing handler does.
class TThrowingObject : public QObject {
 public:
  int handled = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ++handled;
    throw std::runtime_error("Сбой обработчика");
  }
};

TRecordingApplication* App() {
  return static_cast<TRecordingApplication*>(qApp);
}

}  // namespace

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void titleAndIcon();
  void exceptionIsShownAndTheProgramGoesOn();
};

void ApplicationTest::titleAndIcon() {
  // A display name of its own would be appended by X11 to every caption, the
  // main window's and the questions' ("Confirm") alike.
  QCOMPARE(QApplication::applicationDisplayName(), QApplication::applicationName());
  QCOMPARE(QApplication::desktopFileName(), QStringLiteral("qfconfig"));
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  QVERIFY(sizes.contains(QSize(48, 48)));
  QVERIFY(sizes.contains(QSize(256, 256)));
}

void ApplicationTest::exceptionIsShownAndTheProgramGoesOn() {
  App()->shown.clear();
  TThrowingObject target;
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  QCOMPARE(target.handled, 2);
  QCOMPARE(App()->shown, QStringList({"Сбой обработчика", "Сбой обработчика"}));
}

int main(int argc, char* argv[]) {
  TRecordingApplication app(argc, argv);
  ApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
