// Ordinary actions that must neither corrupt the file nor lose work without a
// word: line breaks in single-line fields, Tab in the list editor, the wheel
// over drop-downs, the pop-up menu's node, unread sections, long lists and
// names, the file dialogs, and what the pane shows when no record is.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include "form_driver.h"
#include "mainform/plain_icon_provider.h"
#include "mainform/qt_dialogs.h"
#include "model/system_version.h"

namespace {

// Root "Main" (0) with a parameter P, a list L of three items and a group G.
const QByteArray kTree = IniText(
    {"[Name]", "QF=200",  "[Main]",   "Name=Корень", "Group=p,l,g", "[Main.p]",   "Name=P",
     "Type=0", "Value=7", "[Main.l]", "Name=L",      "Type=5",      "Count=3",    "0=один",
     "1=два",  "2=три",   "[Main.g]", "Name=G",      "Group=x",     "[Main.g.x]", "Name=X"});
// Paths into kTree: P, L and G are Main's first three children.
const TPath kP{0, 0};
const TPath kL{0, 1};
const TPath kG{0, 2};

// Each single-line field of the pane, across its pages; each is tried for line breaks and checked
// to be blank after a second load.
const char* const kSingleLineFields[] = {
    "LocalNameEdit", "ParamNameEdit", "DimEdit",   "ValueEdit",    "DefaultEdit",
    "MinimumEdit",   "MaximumEdit",   "TitleEdit", "ExtendedEdit", "FileNameEdit"};

// The memo's lines with empty ones dropped, so a trailing line break adds no item.
QStringList MemoLines(const TFormDriver& d) {
  return d.Get<QPlainTextEdit>("ListMemo")->toPlainText().split('\n', Qt::SkipEmptyParts);
}

void ShowListPage(TFormDriver& d) {
  d.Get<QTabWidget>("PageControl")->setCurrentWidget(d.Get<QWidget>("ListTabSheet"));
}

// How text reaches a line edit other than by single key presses.
enum class Input { Paste, Drop, InputMethod };

// A drop goes to the field's centre as an enter event and then a drop event; an input method sends
// the text as a commit string.
void Put(QLineEdit* edit, Input input, const QString& text) {
  switch (input) {
    case Input::Paste:
      QApplication::clipboard()->setText(text);
      edit->paste();
      break;
    case Input::Drop: {
      QMimeData data;
      data.setText(text);
      const QPoint at = edit->rect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &enter);
      QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &drop);
      break;
    }
    case Input::InputMethod: {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(edit, &commit);
      break;
    }
  }
}

// One notch is 120 units of angle delta; a positive count gives a negative y, a turn towards the
// user.
void Wheel(QWidget* widget, int notches) {
  const QPointF at = QRectF(widget->rect()).center();
  QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

// A right click as the platform reports it: the press, then the menu request.
void RightClick(QTreeView* view, const QPoint& at) {
  QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
  QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
  // The request carries the mouse reason and the same point in global coordinates.
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
  QApplication::sendEvent(view->viewport(), &request);
}

}  // namespace

// Lets Input be a QTest data column.
Q_DECLARE_METATYPE(Input)

class WindowSafetyTest : public QObject {
  Q_OBJECT

 private slots:
  void lineBreaksAreRefused_data();
  void lineBreaksAreRefused();
  void renameRefusesLineBreaks();
  void tabLeavesTheMemo();
  void wheelChangesOnlyAFocusedDropDown_data();
  void wheelChangesOnlyAFocusedDropDown();
  void listPageShowsTheItemsOfTheRecordShown();
  void unreadSectionsAreReported_data();
  void unreadSectionsAreReported();
  void rightClickSelectsTheNodeUnderThePointer();
  void rightClickOnEmptySpaceKeepsTheSelection();
  void keyboardOpensTheMenuForTheSelectedNode_data();
  void keyboardOpensTheMenuForTheSelectedNode();
  void longListShowsAScrollBar();
  void longListFillsTheMemoWhileTheWindowAnswers();
  void cutNodeTextHasATooltip_data();
  void cutNodeTextHasATooltip();
  void fileDialogsReadNoFileContents();
  void fileDialogsKeepNoSettings();
  void startUpShowsNoTypeAndNoEditLevel();
  void loadShowsNothingOfThePreviousDocument();
};

// For each field: pasted lines and a lone carriage return are refused whole, while a single line
// ending in CRLF keeps its text without the break. The drop and input method rows try the same on
// one field each.
void WindowSafetyTest::lineBreaksAreRefused_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<Input>("input");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("added");
  for (const char* field : kSingleLineFields) {
    QTest::addRow("%s, pasted lines", field) << field << Input::Paste << "5\n[Main.a]\nType=7"
                                             << "";
    QTest::addRow("%s, pasted carriage return", field) << field << Input::Paste << "5\r6"
                                                       << "";
    QTest::addRow("%s, pasted line", field) << field << Input::Paste << "42\r\n"
                                            << "42";
  }
  QTest::newRow("dropped lines") << "MinimumEdit" << Input::Drop << "1\n[x]"
                                 << "";
  QTest::newRow("dropped line") << "MinimumEdit" << Input::Drop << "1\n"
                                << "1";
  QTest::newRow("committed line break") << "DimEdit" << Input::InputMethod << "\n"
                                        << "";
  QTest::newRow("committed lines") << "DimEdit" << Input::InputMethod << "a\nb"
                                   << "";
}

void WindowSafetyTest::lineBreaksAreRefused() {
  QFETCH(QString, field);
  QFETCH(Input, input);
  QFETCH(QString, text);
  QFETCH(QString, added);
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(d.ShowActive());
  d.Select(kP);
  auto* edit = d.Get<QLineEdit>(field.toLatin1().constData());
  // The page holding the field is shown first, since a hidden widget cannot take the focus.
  d.Get<QTabWidget>("PageControl")->setCurrentWidget(edit->parentWidget());
  edit->setFocus();
  // The cursor goes to the end so what is added follows the old text.
  edit->end(false);
  const QString before = edit->text();
  Put(edit, input, text);
  QCOMPARE(edit->text(), before + added);
  // A refused input leaves the document unmodified.
  QVERIFY(!d.form().Modified() || !added.isEmpty());
  d.dialogs().save_names.push_back(d.PathOf("saved.ini"));
  d.form().SaveActionExecute();
  const QByteArray saved = ReadFileBytes(d.PathOf("saved.ini"));
  // The saved file must hold none of the injected section or key, nor any carriage return.
  QVERIFY(!saved.contains("[Main.a]") && !saved.contains("[x]") && !saved.contains("Type=7"));
  QVERIFY(!saved.contains('\r'));
}

void WindowSafetyTest::renameRefusesLineBreaks() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(d.ShowActive());
  d.Click(kP);
  QTest::keyClick(d.TreeView(), Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor);
  // Pasting two lines over the selected name is refused whole, so the editor still shows P.
  editor->selectAll();
  QApplication::clipboard()->setText("B\nGroup=x");
  editor->paste();
  QCOMPARE(editor->text(), QStringLiteral("P"));
  editor->end(false);
  KeyClicks(editor, "Q");
  QTest::keyClick(editor, Qt::Key_Return);
  // Events are processed so the view commits the edit that Return ended.
  QCoreApplication::processEvents();
  // The typed Q follows P, giving PQ.
  QCOMPARE(d.Record(kP).param_name, std::string("PQ"));
}

void WindowSafetyTest::tabLeavesTheMemo() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(d.ShowActive());
  d.Click(kL);
  ShowListPage(d);
  auto* memo = d.Get<QPlainTextEdit>("ListMemo");
  memo->setFocus();
  memo->moveCursor(QTextCursor::Start);
  // Tab at the start of the memo moves the focus out rather than inserting a tab, so L's first
  // item and the document stay as they were.
  QTest::keyClick(memo, Qt::Key_Tab);
  QVERIFY(!memo->hasFocus());
  QVERIFY(!memo->toPlainText().contains('\t'));
  QCOMPARE(d.Record(kL).list->front(), Cp1251("один"));
  QVERIFY(!d.form().Modified());
}

void WindowSafetyTest::wheelChangesOnlyAFocusedDropDown_data() {
  QTest::addColumn<QString>("combo");
  QTest::newRow("version") << "VersionComboBox";
  QTest::newRow("type") << "TypeComboBox";
  QTest::newRow("edit level") << "EditComboBox";
}

void WindowSafetyTest::wheelChangesOnlyAFocusedDropDown() {
  QFETCH(QString, combo);
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(d.ShowActive());
  d.Click(kP);
  auto* box = d.Get<QComboBox>(combo.toLatin1().constData());
  d.Get<QTabWidget>("PageControl")->setCurrentWidget(box->parentWidget());
  const int index = box->currentIndex();
  const int version = d.form().VersionIndex();
  const int type = d.Record(kP).type;
  // An unfocused drop-down ignores the wheel: its index, the version and P's type keep their
  // values.
  Wheel(box, 1);
  QCOMPARE(box->currentIndex(), index);
  QCOMPARE(d.form().VersionIndex(), version);
  QCOMPARE(d.Record(kP).type, type);
  QVERIFY(!d.form().Modified());
  // Focused, it answers the wheel as before.
  box->setFocus();
  QVERIFY(box->hasFocus());
  // Turns the other way on the last item, so the index can always change.
  Wheel(box, index == box->count() - 1 ? -1 : 1);
  QVERIFY(box->currentIndex() != index);
  // StrongFocus takes the focus by click or Tab but never by the wheel.
  QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
}

void WindowSafetyTest::listPageShowsTheItemsOfTheRecordShown() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  d.Select(kL);
  // L's three items fill the memo when it is selected.
  QCOMPARE(MemoLines(d).size(), 3);
  d.Select(kP);
  // Turning P into a list shows an empty memo and gives the record no list.
  d.Pick("TypeComboBox", qf::ptList);
  QVERIFY(MemoLines(d).isEmpty());
  QVERIFY(!d.Record(kP).list);
  // Switching a list away and back shows its own items again.
  d.Select(kL);
  d.Pick("TypeComboBox", qf::ptString);
  d.Pick("TypeComboBox", qf::ptList);
  QCOMPARE(MemoLines(d), QStringList({"один", "два", "три"}));
}

// Each row: the file, the answer to the version question, and how many sections go unread. Read
// flat, the group file leaves 5 sections unread; read as written, none. In the flat file [a] is
// listed under [Param] and [b] is not, and [b] is the one counted.
void WindowSafetyTest::unreadSectionsAreReported_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<bool>("answer");
  QTest::addColumn<int>("unread");
  QTest::newRow("group file read flat") << kTree << false << 5;
  QTest::newRow("group file read as written") << kTree << true << 0;
  QTest::newRow("flat file read as written")
      << IniText({"[Name]", "QF=100", "[Param]", "a=A", "[a]"}) << true << 0;
  QTest::newRow("flat file with a stray section")
      << IniText({"[Name]", "QF=100", "[Param]", "a=A", "[a]", "[b]"}) << true << 1;
  QTest::newRow("header only") << IniText({"[Name]", "QF=200"}) << false << 0;
}

void WindowSafetyTest::unreadSectionsAreReported() {
  QFETCH(QByteArray, file);
  QFETCH(bool, answer);
  QFETCH(int, unread);
  TFormDriver d;
  // The single scripted answer goes to the version question, if one is asked.
  d.dialogs().version_answers = {answer};
  d.Load(file);
  QVERIFY(d.dialogs().errors.isEmpty());
  if (unread == 0) {
    QVERIFY(d.dialogs().warnings.isEmpty());
    return;
  }
  // One warning gives the count, e.g. 5 for the group file read flat.
  QCOMPARE(d.dialogs().warnings,
           QStringList(QStringLiteral("Разделов параметров, не прочитанных в выбранной версии: "
                                      "%1. При сохранении в этой версии они будут потеряны!")
                           .arg(unread)));
  // The document stays as loaded.
  QVERIFY(!d.form().Modified());
  QCOMPARE(d.form().FileName(), d.PathOf("fixture.ini"));
  // The warning box is built here, not shown, to check its caption and icon.
  const auto box = TQtDialogs::MakeWarningBox(nullptr, d.dialogs().warnings.constFirst());
  QCOMPARE(box->windowTitle(), QStringLiteral("Конфигуратор"));
  QCOMPARE(box->icon(), QMessageBox::Warning);
}

void WindowSafetyTest::rightClickSelectsTheNodeUnderThePointer() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(d.ShowActive());
  // g is selected first, so the right click on P must move the selection.
  d.Click(kG);
  RightClick(d.TreeView(), d.TreeView()->visualRect(d.Index(kP)).center());
  QCOMPARE(d.form().SelectedNode(), d.Node(kP));
  QCOMPARE(d.Get<QLineEdit>("ParamNameEdit")->text(), QStringLiteral("P"));
  auto* menu = d.Get<QMenu>("TreePopupMenu");
  QVERIFY(menu->isVisible());
  // The menu is for the parameter now: nothing can be added below it.
  QVERIFY(!d.Get<QAction>("N2")->isEnabled());
  menu->hide();
  // No rename started either.
  QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr);
}

void WindowSafetyTest::rightClickOnEmptySpaceKeepsTheSelection() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(d.ShowActive());
  d.Click(kG);
  // A point below X's row, checked to hit no node.
  const QPoint below = d.TreeView()->visualRect(d.Index({0, 2, 0})).bottomLeft() + QPoint(5, 40);
  QVERIFY(!d.TreeView()->indexAt(below).isValid());
  RightClick(d.TreeView(), below);
  QCOMPARE(d.form().SelectedNode(), d.Node(kG));
  auto* menu = d.Get<QMenu>("TreePopupMenu");
  QVERIFY(menu->isVisible());
  // The menu is still for g, so adding below it is enabled.
  QVERIFY(d.Get<QAction>("N2")->isEnabled());
  menu->hide();
}

void WindowSafetyTest::keyboardOpensTheMenuForTheSelectedNode_data() {
  QTest::addColumn<bool>("menu_key");
  QTest::newRow("Shift+F10") << false;
  QTest::newRow("Menu key") << true;
}

void WindowSafetyTest::keyboardOpensTheMenuForTheSelectedNode() {
  QFETCH(bool, menu_key);
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(d.ShowActive());
  d.Click(kG);
  d.TreeView()->setFocus();
  if (menu_key) {
    // The platform turns the Menu key into a menu request at the focus.
    const QPoint at(1, 1);
    // Keyboard reason at a corner point: the menu must be for the selected g, not for whatever
    // lies at that point.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, d.TreeView()->mapToGlobal(at));
    QApplication::sendEvent(d.TreeView(), &request);
  } else {
    QTest::keyClick(d.TreeView(), Qt::Key_F10, Qt::ShiftModifier);
  }
  auto* menu = d.Get<QMenu>("TreePopupMenu");
  QVERIFY(menu->isVisible());
  QCOMPARE(d.form().SelectedNode(), d.Node(kG));
  QVERIFY(d.Get<QAction>("N2")->isEnabled());
  menu->hide();
}

void WindowSafetyTest::longListShowsAScrollBar() {
  // A list of 40 items, more than the memo shows at once.
  QByteArray file = "[Main]\nGroup=l\n[Main.l]\nType=5\nCount=40\n";
  for (int i = 0; i < 40; ++i)
    file += QByteArray::number(i) + "=item " + QByteArray::number(i) + "\n";
  TFormDriver d;
  d.LoadGroupTree(file);
  QVERIFY(d.ShowActive());
  d.Click({0, 0});
  ShowListPage(d);
  auto* memo = d.Get<QPlainTextEdit>("ListMemo");
  // Processing events lets the memo lay out before its scroll bar is checked.
  QCoreApplication::processEvents();
  QVERIFY(memo->verticalScrollBar()->isVisible());
  QVERIFY(memo->verticalScrollBar()->maximum() > 0);
  d.Click(kP);
}

void WindowSafetyTest::longListFillsTheMemoWhileTheWindowAnswers() {
  constexpr int kItems = 50000;
  QByteArray file =
      "[Main]\nGroup=l,m\n[Main.l]\nType=5\nCount=" + QByteArray::number(kItems) + "\n";
  for (int i = 0; i < kItems; ++i)
    file += QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
  // A second list m of one item follows at {0,1}.
  file += "[Main.m]\nType=5\nCount=1\n0=m\n";
  TFormDriver d;
  d.LoadGroupTree(file);
  QVERIFY(d.ShowActive());
  d.Click({0, 0});
  ShowListPage(d);
  auto* memo = d.Get<QPlainTextEdit>("ListMemo");
  // Shown in part, and closed to editing until it is whole.
  QVERIFY(memo->blockCount() < kItems);
  QVERIFY(memo->isReadOnly());
  memo->setFocus();
  // A key pressed while the memo is read-only changes neither the memo nor the record, which still
  // holds every item.
  QTest::keyClick(memo, Qt::Key_X);
  d.TreeView()->setFocus();
  QCOMPARE(d.Record({0, 0}).list->size(), std::size_t{kItems});
  // Waits up to 60 seconds for the fill to end and the memo to open to editing.
  QTRY_VERIFY_WITH_TIMEOUT(!memo->isReadOnly(), 60000);
  QCOMPARE(MemoLines(d).size(), kItems);
  QCOMPARE(MemoLines(d).constLast(), QString::number(kItems - 1));
  // Another list shown in the middle of a fill replaces it.
  d.Click({0, 1});
  d.Click({0, 0});
  d.Click({0, 1});
  QTRY_VERIFY_WITH_TIMEOUT(!memo->isReadOnly(), 60000);
  QCOMPARE(MemoLines(d), QStringList({"m"}));
  QVERIFY(!d.form().Modified());
}

void WindowSafetyTest::cutNodeTextHasATooltip_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("tip");
  // Each row: a display name and whether the tree row, too narrow for it, shows a tooltip.
  QTest::newRow("short") << "Кран" << false;
  QTest::newRow("long") << QString("Температура подачи теплоносителя в контур отопления котельной")
                        << true;
}

void WindowSafetyTest::cutNodeTextHasATooltip() {
  QFETCH(QString, name);
  QFETCH(bool, tip);
  TFormDriver d;
  d.LoadGroupTree("[Main]\nGroup=t\n[Main.t]\nName=" + Koi(name) + "\n");
  QVERIFY(d.ShowActive());
  QToolTip::hideText();
  const QPoint at = d.TreeView()->visualRect(d.Index({0, 0})).center();
  QHelpEvent help(QEvent::ToolTip, at, d.TreeView()->viewport()->mapToGlobal(at));
  QApplication::sendEvent(d.TreeView()->viewport(), &help);
  // The tooltip appears only when the name is cut in the row.
  QCOMPARE(QToolTip::isVisible(), tip);
  // The tooltip gives the display name, then the internal name on its own line.
  if (tip) QCOMPARE(QToolTip::text(), name + QStringLiteral("\nMain.t"));
  QToolTip::hideText();
}

// A file without an extension is named by its kind alone: its bytes, which
// would say PDF, are never read.
void WindowSafetyTest::fileDialogsReadNoFileContents() {
  QTemporaryDir dir;
  QFile file(dir.filePath("report"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("%PDF-1.4\n");
  file.close();
  for (const bool save : {false, true}) {
    const auto dialog = save ? TQtDialogs::MakeSaveDialog(nullptr, QString())
                             : TQtDialogs::MakeOpenDialog(nullptr, QString());
    QAbstractFileIconProvider* provider = dialog->iconProvider();
    // Both dialogs use the plain icon provider, which names the kind from the path: Файл for a
    // file, Папка for a folder.
    QVERIFY(dynamic_cast<TPlainIconProvider*>(provider));
    QCOMPARE(provider->type(QFileInfo(file.fileName())), QStringLiteral("Файл"));
    QCOMPARE(provider->type(QFileInfo(dir.path())), QStringLiteral("Папка"));
  }
}

void WindowSafetyTest::fileDialogsKeepNoSettings() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  TQtDialogs dialogs;
  {
    const auto dialog = TQtDialogs::MakeOpenDialog(nullptr, QString());
    dialog->setDirectory(QDir::tempPath());
  }
  // The QtProject settings that Qt file dialogs use must not resolve to a file inside the user's
  // config location.
  const QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
  QVERIFY2(!settings.fileName().startsWith(config), qPrintable(settings.fileName()));
}

void WindowSafetyTest::startUpShowsNoTypeAndNoEditLevel() {
  TFormDriver d;
  // Before any load no record is shown, so both drop-downs have no current item and the type shows
  // no text.
  QCOMPARE(d.Get<QComboBox>("TypeComboBox")->currentIndex(), -1);
  QCOMPARE(d.Get<QComboBox>("EditComboBox")->currentIndex(), -1);
  QCOMPARE(d.Get<QComboBox>("TypeComboBox")->currentText(), QString());
}

void WindowSafetyTest::loadShowsNothingOfThePreviousDocument() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  // L is selected so the pane shows a list before the second load.
  d.Select(kL);
  // The same tree loaded again as second.ini must leave the pane blank, since no record is
  // selected.
  d.Load(kTree, "second.ini");
  for (const char* field : kSingleLineFields) {
    // The caption and file name fields hold the new file's header, so they are skipped.
    if (QString(field) == "TitleEdit" || QString(field) == "FileNameEdit") continue;
    QVERIFY2(d.Get<QLineEdit>(field)->text().isEmpty(), field);
  }
  QCOMPARE(d.Get<QComboBox>("TypeComboBox")->currentIndex(), -1);
  QCOMPARE(d.Get<QComboBox>("EditComboBox")->currentIndex(), -1);
  QVERIFY(MemoLines(d).isEmpty());
  QVERIFY(!d.form().Modified());
}

QTEST_MAIN(WindowSafetyTest)
#include "window_safety_test.moc"
