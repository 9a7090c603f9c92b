// Undo and redo of every change of the document, the unsaved-changes flag that
// follows the history, the shortcuts, opening a file named on the command line
// or dropped on the window, and the caption that names the open file.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <functional>

#include "form_driver.h"
#include "mainform/cp1251_text.h"
#include "mainform/undo_history.h"
#include "model/system_version.h"

using TStep = std::function<void(TFormDriver&)>;
// Lets a function that changes the document be a QTest data column, so each row of
// stepUndoneAndRedone carries its own step.
Q_DECLARE_METATYPE(TStep)

namespace {

// Root "Main" (0) holding a group G (0,0) with a group H (0,0,0) holding Y,
// a parameter P and a list L.
const QByteArray kTree = IniText({
    "[Name]",       "Caption=Пульт", "FileName=data.dat",
    "[Main]",       "Name=Корень",   "Group=g,p,l",
    "[Main.g]",     "Name=Группа G", "Group=h",
    "[Main.g.h]",   "Name=H",        "Group=y",
    "[Main.g.h.y]", "Name=Y",        "Type=0",
    "Value=1",      "[Main.p]",      "Name=P",
    "Type=1",       "Dim=кг",        "Default=3",
    "Value=7",      "[Main.l]",      "Name=L",
    "Type=5",       "Count=2",       "0=один",
    "1=два",
});
// Paths into kTree: Y lies under h inside g, four indices deep; P is Main's second child and L its
// third.
const TPath kRoot{0};
const TPath kG{0, 0};
const TPath kY{0, 0, 0, 0};
const TPath kP{0, 1};
const TPath kL{0, 2};

// The whole document as text: the header, the model, and every record in tree
// order with its depth and every field.
QString Document(const TFormDriver& d) {
  // The caption, the file name field and the chosen version come first, so a step that touches
  // only the header still alters the text.
  QStringList lines{d.Get<QLineEdit>("TitleEdit")->text(), d.Get<QLineEdit>("FileNameEdit")->text(),
                    QString::number(d.form().VersionIndex())};
  d.form().Tree().ForEachInTreeOrder([&lines](const qf::ParamNode& node) {
    int depth = 0;
    // Counting the parents gives each record its depth, so a record moved to another level alters
    // its line.
    for (const qf::ParamNode* up = node.Parent(); up; up = up->Parent()) ++depth;
    const qf::one_param& r = *node.Record();
    QStringList fields{QString::number(depth), QString::number(r.is_group), QString::number(r.type),
                       QString::number(r.edit)};
    // Each text field is decoded from CP1251 so the lines compare as text.
    for (const qf::RecordText* text : {&r.local_name, &r.param_name, &r.dim, &r.default_value,
                                       &r.value, &r.min, &r.max, &r.index}) {
      fields += qf::FromCp1251(*text);
    }
    // A missing list and an empty list give different lines, since list or nolist comes before the
    // items.
    fields += r.list ? QStringLiteral("list") : QStringLiteral("nolist");
    if (r.list) {
      for (const std::string& item : *r.list) fields += qf::FromCp1251(item);
    }
    lines += fields.join(QLatin1Char('|'));
  });
  return lines.join(QLatin1Char('\n'));
}

// Record pointers in tree order, so a check can tell the very same records from equal copies.
QList<const qf::one_param*> Records(const TFormDriver& d) {
  QList<const qf::one_param*> records;
  d.form().Tree().ForEachInTreeOrder(
      [&records](const qf::ParamNode& node) { records += node.Record(); });
  return records;
}

// Sends the key to whichever widget holds the focus, as a user's press would reach it.
void PressInFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

// Undo and redo as the keyboard gives them: Ctrl+Z and Ctrl+Shift+Z.
void Undo() {
  PressInFocus(Qt::Key_Z, Qt::ControlModifier);
}

void Redo() {
  PressInFocus(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// Selects L, shows the list page and types at the end of the memo, then moves the focus to the
// tree as leaving the field would.
void EditListMemo(TFormDriver& d, const QString& text) {
  d.Click(kL);
  auto* memo = d.Get<QPlainTextEdit>("ListMemo");
  d.Get<QTabWidget>("PageControl")->setCurrentWidget(d.Get<QWidget>("ListTabSheet"));
  memo->setFocus();
  memo->moveCursor(QTextCursor::End);
  KeyClicks(memo, text);
  d.TreeView()->setFocus();
}

// The caller owns the returned data; it names one local file as a URL, the form a file drag
// carries.
QMimeData* FileDrag(const QString& path) {
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile(path)});
  return data;
}

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private slots:
  void stepUndoneAndRedone_data();
  void stepUndoneAndRedone();
  void typingIntoOneFieldIsOneStep();
  void typingBackLeavesNoStep();
  void undoAfterSaveSetsTheFlagAgain();
  void deleteRestoresTheVeryRecords();
  void selectionFollowsTheStepUndone();
  void menuNamesTheStep();
  void loadClearsTheHistory();
  void historyIsBounded();
  void lineEditGivesUndoToTheWindow();

  void shortcuts_data();
  void shortcuts();
  void deleteKeyInTheRenameEditorEditsText();

  void openFileNamed_data();
  void openFileNamed();
  void dropOpensTheFile();
  void captionNamesTheFile();
};

// Each row: one user action, and whether it sets the modified flag. Choosing a version and typing
// the caption change the document text but leave the flag clear.
void UndoTest::stepUndoneAndRedone_data() {
  QTest::addColumn<TStep>("step");
  QTest::addColumn<bool>("modifies");
  QTest::newRow("typing a value") << TStep([](TFormDriver& d) {
    d.Click(kP);
    d.Type("ValueEdit", "815");
  }) << true;
  QTest::newRow("typing a display name") << TStep([](TFormDriver& d) {
    d.Click(kP);
    d.Type("ParamNameEdit", "Давление");
  }) << true;
  QTest::newRow("picking a type") << TStep([](TFormDriver& d) {
    d.Click(kP);
    // Turns P from its own type into a list.
    d.Pick("TypeComboBox", qf::ptList);
  }) << true;
  QTest::newRow("picking an edit level") << TStep([](TFormDriver& d) {
    d.Click(kG);
    // Edit levels belong to groups too, so g takes the first level.
    d.Pick("EditComboBox", 0);
  }) << true;
  QTest::newRow("editing the list")
      << TStep([](TFormDriver& d) { EditListMemo(d, "\nтри"); }) << true;
  QTest::newRow("renaming in place") << TStep([](TFormDriver& d) {
    d.Click(kP);
    // Writes the name through the view's model, the way an in-place rename commits it.
    d.TreeView()->model()->setData(d.Index(kP), QStringLiteral("Новое имя"));
  }) << true;
  QTest::newRow("adding a group") << TStep([](TFormDriver& d) {
    d.Click(kG);
    d.RunMenuItem("N1");
  }) << true;
  QTest::newRow("adding a parameter") << TStep([](TFormDriver& d) {
    d.Click(kRoot);
    d.RunMenuItem("N2");
  }) << true;
  QTest::newRow("deleting a deep group") << TStep([](TFormDriver& d) {
    // Deleting g also removes h and Y below it, so the undo must rebuild three levels.
    d.Click(kG);
    d.RunMenuItem("N4");
  }) << true;
  QTest::newRow("deleting the root") << TStep([](TFormDriver& d) {
    d.Click(kRoot);
    // Deleting the root leaves the tree without records, the widest step to undo.
    d.RunMenuItem("N4");
  }) << true;
  QTest::newRow("resetting a group to the defaults") << TStep([](TFormDriver& d) {
    d.Click(kRoot);
    // N5 on Main resets P from 7 back to its default 3.
    d.RunMenuItem("N5");
  }) << true;
  QTest::newRow("choosing a version") << TStep([](TFormDriver& d) {
    d.Click(kP);
    d.PickVersion(qf::kVersionQFn);
  }) << false;
  QTest::newRow("typing the caption") << TStep([](TFormDriver& d) {
    d.Get<QLineEdit>("TitleEdit")->setFocus();
    d.Type("TitleEdit", "Другой");
  }) << false;
}

// Each step done, undone with Ctrl+Z, redone with Ctrl+Shift+Z and undone again
// from the menu: the whole document matches the state before or after.
void UndoTest::stepUndoneAndRedone() {
  QFETCH(TStep, step);
  QFETCH(bool, modifies);
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.LoadGroupTree(kTree);
  const QString before = Document(d);
  step(d);
  const QString after = Document(d);
  QVERIFY(after != before);
  QCOMPARE(d.form().Modified(), modifies);

  // The focus goes to the tree so the shortcuts reach the window's history.
  d.TreeView()->setFocus();
  Undo();
  // One undo returns the whole document, header included, to the text before the step and clears
  // the flag.
  QCOMPARE(Document(d), before);
  QVERIFY(!d.form().Modified());
  Redo();
  QCOMPARE(Document(d), after);
  QCOMPARE(d.form().Modified(), modifies);
  // The menu item must undo the same way as the shortcut; after it the history holds no earlier
  // step, so the undo item is disabled.
  d.RunMenuItem("UndoAction");
  QCOMPARE(Document(d), before);
  QVERIFY(!d.form().Modified());
  QVERIFY(!d.MenuItemEnabled("UndoAction"));
  // Redo from the menu brings the same text as the shortcut did.
  d.RunMenuItem("RedoAction");
  QCOMPARE(Document(d), after);
}

void UndoTest::typingIntoOneFieldIsOneStep() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.LoadGroupTree(kTree);
  d.Click(kP);
  // ValueEdit and DimEdit are separate steps, so two undos return to the loaded state, the dim
  // first: after the first undo the dim is кг again and the value still 123, after the second the
  // value is 7 and nothing is left to undo.
  d.Type("ValueEdit", "123");
  d.Type("DimEdit", "м");
  Undo();
  QCOMPARE(d.Record(kP).dim, Cp1251("кг"));
  QCOMPARE(d.Record(kP).value, std::string("123"));
  Undo();
  QCOMPARE(d.Record(kP).value, std::string("7"));
  QVERIFY(!d.form().History().CanUndo());
}

void UndoTest::typingBackLeavesNoStep() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.LoadGroupTree(kTree);
  d.Click(kP);
  auto* value = d.Get<QLineEdit>("ValueEdit");
  value->setFocus();
  value->end(false);
  // Typing 1 after the 7 and erasing it restores the loaded value, so the flag clears and no step
  // is left.
  QTest::keyClick(value, Qt::Key_1);
  QVERIFY(d.form().Modified());
  QTest::keyClick(value, Qt::Key_Backspace);
  QVERIFY(!d.form().Modified());
  QVERIFY(!d.form().History().CanUndo());
}

void UndoTest::undoAfterSaveSetsTheFlagAgain() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.LoadGroupTree(kTree);
  d.Click(kP);
  d.Type("ValueEdit", "8");
  // The scripted save dialog answers saved.ini, so the save needs no real dialog.
  d.dialogs().save_names.push_back(d.PathOf("saved.ini"));
  d.form().SaveActionExecute();
  QVERIFY(!d.form().Modified());
  // Typing after the save is a step of its own.
  d.Type("ValueEdit", "9");
  // Undoing 9 lands on the saved 8, so the flag clears; one more undo to 7 leaves the saved state
  // and sets it again, and redo returns to 8 and clears it.
  Undo();
  QCOMPARE(d.Record(kP).value, std::string("8"));
  QVERIFY(!d.form().Modified());
  Undo();
  QCOMPARE(d.Record(kP).value, std::string("7"));
  QVERIFY(d.form().Modified());
  Redo();
  QVERIFY(!d.form().Modified());
  // A new step after undoing past the save: the saved state is out of reach.
  Undo();
  d.Type("DimEdit", "м");
  // After undoing to 7 and typing the dim, the redo to 8 is gone; undoing the dim gives value 7
  // with dim кг, which differs from the saved 8, so the flag stays set.
  Undo();
  QVERIFY(d.form().Modified());
}

void UndoTest::deleteRestoresTheVeryRecords() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.LoadGroupTree(kTree);
  const QList<const qf::one_param*> records = Records(d);
  d.Click(kG);
  d.RunMenuItem("N4");
  // Deleting g removes g, h and Y and leaves Main, P and L: six nodes become three.
  QCOMPARE(d.form().Tree().NodeCount(), std::size_t{3});
  Undo();
  // Undo puts back the same record objects, not copies, in their old order, and selects g again.
  QCOMPARE(Records(d), records);
  QCOMPARE(d.form().Tree().NodeCount(), std::size_t{6});
  QCOMPARE(d.form().SelectedNode(), d.Node(kG));
}

void UndoTest::selectionFollowsTheStepUndone() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.LoadGroupTree(kTree);
  d.Click(kP);
  d.Type("ValueEdit", "8");
  d.Click(kG);
  // Selecting g and collapsing the tree move the view away from P before the undo.
  d.TreeView()->collapseAll();
  Undo();
  // Undo selects the record it changed, shows its restored value and turns the pane to the
  // parameter page.
  QCOMPARE(d.form().SelectedNode(), d.Node(kP));
  QCOMPARE(d.Get<QLineEdit>("ValueEdit")->text(), QStringLiteral("7"));
  QCOMPARE(d.Get<QTabWidget>("PageControl")->currentWidget(), d.Get<QWidget>("ParamTabSheet"));
  // A record deep in a collapsed group is brought into view.
  d.Click(kRoot);
  d.TreeView()->expandAll();
  d.Click(kY);
  d.Type("ValueEdit", "5");
  d.Click(kRoot);
  d.TreeView()->collapseAll();
  Undo();
  QCOMPARE(d.form().SelectedNode(), d.Node(kY));
  // The group h at {0,0,0} that holds Y is expanded so Y is in view.
  QVERIFY(d.TreeView()->isExpanded(d.Index({0, 0, 0})));
}

void UndoTest::menuNamesTheStep() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.LoadGroupTree(kTree);
  QVERIFY(!d.MenuItemEnabled("UndoAction"));
  QCOMPARE(d.Get<QAction>("UndoAction")->text(), QStringLiteral("Отменить"));
  d.Click(kP);
  d.Type("ValueEdit", "8");
  QVERIFY(d.MenuItemEnabled("UndoAction"));
  // The undo item names the field of the last step after a colon.
  QCOMPARE(d.Get<QAction>("UndoAction")->text(), QStringLiteral("Отменить: Текущее значение"));
  d.RunMenuItem("N4");
  QVERIFY(d.MenuItemEnabled("UndoAction"));
  // After a delete the item names the delete step instead.
  QCOMPARE(d.Get<QAction>("UndoAction")->text(), QStringLiteral("Отменить: Удалить"));
  d.RunMenuItem("UndoAction");
  QVERIFY(d.MenuItemEnabled("RedoAction"));
  QCOMPARE(d.Get<QAction>("RedoAction")->text(), QStringLiteral("Повторить: Удалить"));
  // In the tree's pop-up menu the redo item comes last, and a separator stands two items before
  // it.
  const QList<QAction*> items = d.Get<QMenu>("TreePopupMenu")->actions();
  QCOMPARE(items.last(), d.Get<QAction>("RedoAction"));
  QVERIFY(items.at(items.size() - 3)->isSeparator());
}

void UndoTest::loadClearsTheHistory() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.LoadGroupTree(kTree);
  d.Click(kP);
  d.Type("ValueEdit", "8");
  // Loading a file starts a fresh history and clears the flag, even after an edit.
  d.Load(kTree);
  QVERIFY(!d.form().History().CanUndo());
  QVERIFY(!d.form().Modified());
}

void UndoTest::historyIsBounded() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.LoadGroupTree(kTree);
  d.Click(kP);
  // kStepLimit + 5 typings, alternating the field so each is a step of its own; the five oldest
  // fall out, so exactly kStepLimit can be undone.
  for (int i = 0; i < TUndoHistory::kStepLimit + 5; ++i) {
    d.Type(i % 2 ? "ValueEdit" : "DimEdit", QString::number(i));
  }
  int undone = 0;
  while (d.form().History().CanUndo()) {
    // Undoes through the history itself, not by keys, counting the steps.
    d.form().History().Undo();
    ++undone;
  }
  QCOMPARE(undone, TUndoHistory::kStepLimit);
  // The loaded state is out of reach: the document has changes.
  QVERIFY(d.form().Modified());
}

void UndoTest::lineEditGivesUndoToTheWindow() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.LoadGroupTree(kTree);
  d.Click(kP);
  d.Type("DimEdit", "м");
  auto* value = d.Get<QLineEdit>("ValueEdit");
  value->setFocus();
  // With the focus in a line edit that holds no edits of its own, Ctrl+Z still undoes the window's
  // last step, the dim typed in another field, and the field shows кг again.
  Undo();
  QCOMPARE(d.Record(kP).dim, Cp1251("кг"));
  QCOMPARE(d.Get<QLineEdit>("DimEdit")->text(), QStringLiteral("кг"));
  Redo();
  QCOMPARE(d.Record(kP).dim, Cp1251("м"));
  // Ctrl+Y in the field leaves the record's dim as м.
  QTest::keyClick(value, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(d.Record(kP).dim, Cp1251("м"));
}

// Each row: the version, the node selected, the key with its modifiers and the node count expected
// after it, out of six loaded. Delete on P leaves 5, on g leaves 3 since h and Y go too; Insert
// and Ctrl+Shift+N under a group add one; the disabled cases keep 6.
void UndoTest::shortcuts_data() {
  QTest::addColumn<int>("version");
  QTest::addColumn<TPath>("selected");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("nodes");
  const int none = Qt::NoModifier;
  const int ctrl_shift = Qt::ControlModifier | Qt::ShiftModifier;
  QTest::newRow("Delete on a node") << qf::kVersionQF7B << kP << int(Qt::Key_Delete) << none << 5;
  QTest::newRow("Delete, a group") << qf::kVersionQF7B << kG << int(Qt::Key_Delete) << none << 3;
  QTest::newRow("Insert below a group")
      << qf::kVersionQF7B << kG << int(Qt::Key_Insert) << none << 7;
  QTest::newRow("Insert on a parameter, disabled")
      << qf::kVersionQF7B << kP << int(Qt::Key_Insert) << none << 6;
  QTest::newRow("new group below a group")
      << qf::kVersionQF7B << kG << int(Qt::Key_N) << ctrl_shift << 7;
  QTest::newRow("new group on a parameter, disabled")
      << qf::kVersionQF7B << kP << int(Qt::Key_N) << ctrl_shift << 6;
  QTest::newRow("new group under QF7A, disabled")
      << qf::kVersionQF7A << kG << int(Qt::Key_N) << ctrl_shift << 6;
}

void UndoTest::shortcuts() {
  QFETCH(int, version);
  QFETCH(TPath, selected);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, nodes);
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.LoadGroupTree(kTree);
  // The version is picked first, since under QF7A a new group must be disabled.
  d.PickVersion(version);
  d.Click(selected);
  // The keys go to the tree, which must hold the focus after the click.
  QVERIFY(d.TreeView()->hasFocus());
  QTest::keyClick(d.TreeView(), static_cast<Qt::Key>(key),
                  static_cast<Qt::KeyboardModifiers>(modifiers));
  QCOMPARE(d.form().Tree().NodeCount(), std::size_t(nodes));
}

void UndoTest::deleteKeyInTheRenameEditorEditsText() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.LoadGroupTree(kTree);
  d.Click(kP);
  // Delete and Insert act on the tree only, never in a text field.
  d.Get<QLineEdit>("ValueEdit")->setFocus();
  PressInFocus(Qt::Key_Delete);
  PressInFocus(Qt::Key_Insert);
  // Neither key changed the tree's six nodes.
  QCOMPARE(d.form().Tree().NodeCount(), std::size_t{6});
  d.TreeView()->setFocus();
  // F2 starts the in-place rename, whose editor takes the focus.
  QTest::keyClick(d.TreeView(), Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  QVERIFY(qobject_cast<QLineEdit*>(editor));
  // Home and Delete erase the only letter of P; Return commits the empty name.
  QTest::keyClick(editor, Qt::Key_Home);
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClick(editor, Qt::Key_Return);
  // The view commits an in-place edit once the key press is done.
  QCoreApplication::processEvents();
  // The Delete key removed no node, only the display name.
  QCOMPARE(d.form().Tree().NodeCount(), std::size_t{6});
  QCOMPARE(d.Record(kP).param_name, std::string());
}

// Ctrl+O and Ctrl+S run "Открыть" and "Сохранить" with their dialogs.
void UndoTest::openFileNamed_data() {
  // Each row: a name inside the test folder, whether it ends up loaded, and how many version
  // questions it raises. A missing file opens as new, a directory gives an error and no file name,
  // and group.ini asks about the version.
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("loaded");
  QTest::addColumn<int>("questions");
  QTest::newRow("missing: a new file") << "missing.ini" << true << 0;
  QTest::newRow("a directory: an error") << "folder" << false << 0;
  QTest::newRow("another layout: the question") << "group.ini" << true << 1;
}

// As "Открыть" and choosing the file: the version question and the errors.
void UndoTest::openFileNamed() {
  QFETCH(QString, name);
  QFETCH(bool, loaded);
  QFETCH(int, questions);
  TFormDriver d;
  // Creates the folder for the directory row and writes group.ini beside it.
  QVERIFY(QDir(d.PathOf(QString())).mkpath(QStringLiteral("folder")));
  d.WriteFile(QStringLiteral("group.ini"), IniText({"[Name]", "QF=200", "[Main]", "Name=Корень"}));
  // The one scripted answer says yes to the version question; rows that never ask leave it unused.
  d.dialogs().version_answers.push_back(true);
  d.form().OpenFile(d.PathOf(name));
  QCOMPARE(d.dialogs().version_questions, questions);
  QCOMPARE(d.dialogs().errors.isEmpty(), loaded);
  QCOMPARE(d.form().FileName(), loaded ? d.PathOf(name) : QString());
  // After the yes answer the chosen version is QF7B.
  if (questions) QCOMPARE(d.form().VersionIndex(), qf::kVersionQF7B);
  // A file named directly is opened without the open dialog.
  QCOMPARE(d.dialogs().open_dialogs, 0);
}

void UndoTest::dropOpensTheFile() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  const QString path = d.WriteFile(QStringLiteral("dropped.ini"), kTree);
  d.PickVersion(qf::kVersionQF7B);
  // The drop is tried on the window and on a field inside it; both must open the file.
  for (QWidget* target :
       {static_cast<QWidget*>(&d.form()), static_cast<QWidget*>(d.Get<QLineEdit>("ValueEdit"))}) {
    // unique_ptr frees the drag data, which the events only borrow.
    std::unique_ptr<QMimeData> data(FileDrag(path));
    QDragEnterEvent enter({5, 5}, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    // QTRY_COMPARE waits, since the file may open after the drop event returns.
    QTRY_COMPARE(d.form().FileName(), path);
    QCOMPARE(d.form().Tree().NodeCount(), std::size_t{6});
    // No record is selected after the load, so the value field is empty.
    QVERIFY(d.Get<QLineEdit>("ValueEdit")->text().isEmpty());
    // Opening the missing other.ini gives a new document, so the next target's drop is a real
    // change of file.
    d.form().OpenFile(d.PathOf(QStringLiteral("other.ini")));
  }
}

void UndoTest::captionNamesTheFile() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  const QString plain = QStringLiteral("Конфигуратор файлов системы QF");
  d.Type("TitleEdit", "Заголовок");
  // With no file loaded the caption is the plain name, whatever the title field holds.
  QCOMPARE(d.form().windowTitle(), plain);
  d.LoadGroupTree(kTree);
  // With a file loaded the caption names it; Qt shows the [*] placeholder as a mark only while
  // isWindowModified is set.
  QCOMPARE(d.form().windowTitle(), plain + QStringLiteral(" — fixture.ini[*]"));
  QVERIFY(!d.form().isWindowModified());
  d.Click(kP);
  d.Type("ValueEdit", "8");
  QVERIFY(d.form().isWindowModified());
  Undo();
  QVERIFY(!d.form().isWindowModified());
  Redo();
  d.dialogs().save_names.push_back(d.PathOf("saved.ini"));
  d.TreeView()->setFocus();
  PressInFocus(Qt::Key_S, Qt::ControlModifier);
  // Ctrl+S offers the open file as the preset and, with the scripted answer, saves as saved.ini,
  // which the caption then names.
  QCOMPARE(d.dialogs().save_presets.last(), d.PathOf("fixture.ini"));
  QCOMPARE(d.form().windowTitle(), plain + QStringLiteral(" — saved.ini[*]"));
  QVERIFY(!d.form().isWindowModified());
  // The empty scripted name cancels the open dialog that Ctrl+O shows.
  d.dialogs().open_names.push_back(QString());
  PressInFocus(Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(d.dialogs().open_dialogs, 2);
}

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
