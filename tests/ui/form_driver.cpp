/*
 * Builds a main form whose dialogs are scripted and drives it through its real controls. Tree
 * positions are given as row paths; they become view indexes, then source nodes and their records.
 * Combo picks, typing and menu commands go through the widgets' own events and signals. Fixture
 * files are written into a temporary directory, and their paths are queued on the scripted dialogs
 * before the load action runs, so the form opens them with no real dialog. Free helpers turn UTF-8
 * test text into the CP1251 and KOI8-R bytes that files hold.
 */
#include "form_driver.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "mainform/cp1251_text.h"
#include "model/system_version.h"
#include "textconv/koi8r.h"

std::string Cp1251(const QString& text) {
  // The conversion is read through value(), so every test text must have a CP1251 form.
  return qf::ToCp1251(text).value();
}

QByteArray Koi(const QString& text) {
  // Cyrillic goes UTF-16 to CP1251 to KOI8-R, because the KOI8-R step takes Windows-coded bytes.
  const std::string koi = qf::WinToKoi(Cp1251(text));
  // The copy takes the string's size rather than stopping at a terminator, so embedded zero bytes
  // would be kept.
  return QByteArray(koi.data(), static_cast<qsizetype>(koi.size()));
}

QByteArray IniText(std::initializer_list<const char*> lines) {
  QByteArray bytes;
  // Each line is converted on its own and ends with a newline, the last one included.
  for (const char* line : lines) bytes += Koi(QString::fromUtf8(line)) + '\n';
  return bytes;
}

QByteArray ReadFileBytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives an empty array, the same as an empty file.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void KeyClicks(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    // Each character is sent as its own event with no key code and the character as text. The
    // widget inserts it from the event text, which lets characters beyond Latin-1 arrive.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

TFormDriver::TFormDriver() {
  // The raw pointer is taken before ownership moves into the form. It stays usable only while
  // form_ lives.
  auto dialogs = std::make_unique<TScriptedDialogs>();
  dialogs_ = dialogs.get();
  form_ = TMainForm::Create(std::move(dialogs));
}

bool TFormDriver::ShowActive() {
  form_->show();
  form_->activateWindow();
  // This is false if the window does not become active within QTest's default wait. Callers check
  // it.
  return QTest::qWaitForWindowActive(form_.get());
}

QModelIndex TFormDriver::Index(const TPath& path) const {
  QAbstractItemModel* model = TreeView()->model();
  QModelIndex index;
  // Each row is looked up under the index found so far, starting from the invalid root index. For
  // example, {0, 2} is row 2 under top-level row 0, in the view's own model.
  for (int row : path) index = model->index(row, 0, index);
  return index;
}

qf::ParamNode* TFormDriver::Node(const TPath& path) const {
  // The view shows the document through the find filter.
  const auto* filter = qobject_cast<const QAbstractProxyModel*>(TreeView()->model());
  // A proxy index carries the proxy's internal pointer, so the index is mapped back to the source
  // before the node is read.
  const QModelIndex index = filter ? filter->mapToSource(Index(path)) : Index(path);
  // This relies on the source model keeping a ParamNode pointer in every index.
  return static_cast<qf::ParamNode*>(index.internalPointer());
}

qf::one_param& TFormDriver::Record(const TPath& path) const {
  // The path must name an existing node, because the record is dereferenced directly.
  return *Node(path)->Record();
}

void TFormDriver::Select(const TPath& path) {
  // This sets the view's current index as keyboard navigation would, with no mouse event and no
  // focus change.
  TreeView()->selectionModel()->setCurrentIndex(Index(path), QItemSelectionModel::ClearAndSelect);
}

void TFormDriver::ClearSelection() {
  TreeView()->selectionModel()->clear();
}

void TFormDriver::Click(const TPath& path, Qt::MouseButton button) {
  const QModelIndex index = Index(path);
  // The row is scrolled into view first, so that its rectangle lies inside the viewport when the
  // click goes there.
  TreeView()->scrollTo(index);
  const QPoint at = TreeView()->visualRect(index).center();
  QTest::mouseClick(TreeView()->viewport(), button, Qt::NoModifier, at);
}

void TFormDriver::Pick(const char* combo, int index) {
  auto* box = Get<QComboBox>(combo);
  box->setCurrentIndex(index);
  // setCurrentIndex does not emit activated, and it emits nothing at all when the index is already
  // current. The user signal is emitted by hand so that handlers bound to it still run.
  emit box->activated(index);
}

void TFormDriver::Type(const char* edit, const QString& text) {
  auto* line = Get<QLineEdit>(edit);
  // Typed text replaces the whole selection. An empty text has no characters to type, so Delete
  // clears the selection instead.
  line->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(line, Qt::Key_Delete);
  } else {
    KeyClicks(line, text);
  }
}

bool TFormDriver::MenuItemEnabled(const char* item) {
  // What the menu does as it opens; the real pop-up is left to the tests that
  // need it, since the offscreen platform warns about every one it shows.
  emit Get<QMenu>("TreePopupMenu")->aboutToShow();
  // The enabled state is read only after the aboutToShow handlers have updated it.
  return Get<QAction>(item)->isEnabled();
}

void TFormDriver::RunMenuItem(const char* item) {
  // A disabled item is skipped silently, so the caller sees no change.
  if (MenuItemEnabled(item)) Get<QAction>(item)->trigger();
}

QString TFormDriver::PathOf(const QString& name) const {
  return dir_.filePath(name);
}

QString TFormDriver::WriteFile(const QString& name, const QByteArray& bytes) const {
  const QString path = PathOf(name);
  QFile file(path);
  // qFatal ends the whole test run, not only the current test.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write a fixture");
  file.write(bytes);
  return path;
}

void TFormDriver::Load(const QByteArray& bytes, const QString& name) {
  // The queued path answers the open dialog that the load action asks for.
  dialogs_->open_names.push_back(WriteFile(name, bytes));
  form_->LoadActionExecute();
}

void TFormDriver::LoadGroupTree(const QByteArray& bytes) {
  // The version is chosen before loading, since the load runs under whatever version is current.
  PickVersion(qf::kVersionQF7B);
  Load(bytes);
  // Every node is expanded so that Click can find an on-screen rectangle for any path.
  TreeView()->expandAll();
}
