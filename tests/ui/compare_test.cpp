// "Сравнить с файлом…": the list of differences with another file, choosing a
// row to show its node, taking over the checked values and records as one
// undoable step, a list that never outlives the nodes it names, and the
// errors of a file that cannot be compared with.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "form_driver.h"
#include "mainform/compare_panel.h"
#include "mainform/cp1251_text.h"
#include "mainform/undo_history.h"
#include "model/system_version.h"

namespace {

// Root "Main" (0) holding a group G (0,0) with A (0,0,0), a parameter P (0,1)
// and X (0,2).
const QByteArray kHere = IniText({
    "[Name]",      "Caption=Пульт", "FileName=data.dat", "[Main]",   "Name=Корень",
    "Group=g,p,x", "[Main.g]",      "Name=Группа G",     "Group=a",  "[Main.g.a]",
    "Name=A",      "Type=0",        "Value=1",           "[Main.p]", "Name=P",
    "Type=1",      "Dim=кг",        "Default=3",         "Value=7",  "[Main.x]",
    "Name=X",      "Type=0",        "Value=5",
});
// Another caption; B new below G after A; a new group N holding M between G
// and P; P renamed, in other units and with another value; no X.
const QByteArray kThere = IniText({
    "[Name]",     "Caption=Стенд", "FileName=data.dat",
    "[Main]",     "Name=Корень",   "Group=g,n,p",
    "[Main.g]",   "Name=Группа G", "Group=a,b",
    "[Main.g.a]", "Name=A",        "Type=0",
    "Value=1",    "[Main.g.b]",    "Name=B",
    "Type=0",     "Value=2",       "[Main.n]",
    "Name=N",     "Group=m",       "[Main.n.m]",
    "Name=M",     "Type=0",        "Value=4",
    "[Main.p]",   "Name=P2",       "Type=1",
    "Dim=м",      "Default=3",     "Value=9",
});

// Paths are chains of child indices from the root: kG is the first child of the root "Main" in
// kHere, kP the second and kX the third, as the layout comment above kHere gives them.
const TPath kG{0, 0};
const TPath kP{0, 1};
const TPath kX{0, 2};

// The rows of the list, top to bottom.
enum Row { kHeaderRow, kBRow, kNRow, kMRow, kPRow, kXRow, kRowCount };

// The whole document as text: the header and every record in tree order with
// its depth and fields.
QString Document(const TFormDriver& d) {
  // The two header edits come first, so a changed caption or data file name also makes the before
  // and after texts differ.
  QStringList lines{d.Get<QLineEdit>("TitleEdit")->text(),
                    d.Get<QLineEdit>("FileNameEdit")->text()};
  // Depth counts the parent links up to a root, so the root is 0, G is 1 and A below G is 2.
  d.form().Tree().ForEachInTreeOrder([&lines](const qf::ParamNode& node) {
    int depth = 0;
    for (const qf::ParamNode* up = node.Parent(); up; up = up->Parent()) ++depth;
    const qf::one_param& r = *node.Record();
    // Every field of the record goes into the line, numbers first and then the texts read back
    // from Cp1251, joined by '|'. Any change to any field of any record changes the whole string,
    // which is what the undo and redo comparisons rely on.
    QStringList fields{QString::number(depth), QString::number(r.is_group), QString::number(r.type),
                       QString::number(r.edit)};
    for (const qf::RecordText* text : {&r.local_name, &r.param_name, &r.dim, &r.default_value,
                                       &r.value, &r.min, &r.max, &r.index}) {
      fields += qf::FromCp1251(*text);
    }
    lines += fields.join(QLatin1Char('|'));
  });
  return lines.join(QLatin1Char('\n'));
}

// The texts of the nodes below a node, in order.
QStringList ChildNames(const qf::ParamNode* node) {
  // Gives param_name, the display name; after B is taken over, G gives {"A", "B"}.
  QStringList names;
  for (std::size_t row = 0; row < node->ChildCount(); ++row) {
    names += qf::FromCp1251(node->Child(row)->Record()->param_name);
  }
  return names;
}

QTreeWidget* List(const TFormDriver& d) {
  return d.Get<QTreeWidget>("CompareList");
}

// The comparison's window is made when a file is first compared with.
bool PanelShown(const TFormDriver& d) {
  // findChild yields null until the first comparison has made the panel, and then PanelShown is
  // false.
  const auto* panel = d.form().findChild<TComparePanel*>(QStringLiteral("ComparePanel"));
  return panel && panel->isVisible();
}

// The document loaded and compared with the other file.
void Compare(TFormDriver& d, const QByteArray& other = kThere) {
  // The other file's name is queued as the compare dialog's answer before N6 runs, so the menu
  // item finds it waiting.
  d.LoadGroupTree(kHere);
  d.dialogs().compare_names.push_back(d.WriteFile(QStringLiteral("other.ini"), other));
  d.RunMenuItem("N6");
}

// Looks among the child rows of one top-level row for the row whose record column reads label.
// qFatal ends the whole run instead of handing back null.
QTreeWidgetItem* FieldRow(QTreeWidget* list, Row record, const QString& label) {
  QTreeWidgetItem* top = list->topLevelItem(record);
  for (int i = 0; i < top->childCount(); ++i) {
    if (top->child(i)->text(TComparePanel::kRecordColumn) == label) return top->child(i);
  }
  qFatal("no such field row");
}

// Ticks the box held in the record column; Accept then takes over whatever is ticked.
void Check(QTreeWidgetItem* item) {
  item->setCheckState(TComparePanel::kRecordColumn, Qt::Checked);
}

// Clicks CompareAcceptButton as a user would, not calling the panel directly.
void Accept(const TFormDriver& d) {
  QTest::mouseClick(d.Get<QPushButton>("CompareAcceptButton"), Qt::LeftButton);
}

// The list made anew once a change of the document is over.
void LetRefresh() {
  // The rebuild waits in the event queue, so the list changes only once events are processed;
  // tests call this where they need the new list.
  QCoreApplication::processEvents();
}

}  // namespace

class CompareTest : public QObject {
  Q_OBJECT

 private slots:
  void listsEachKind_data();
  void listsEachKind();
  void changedRecordListsItsFields();
  void menuItemAndCancel();
  void rowShowsItsNode_data();
  void rowShowsItsNode();
  void rowShowsNodeHiddenByFind();
  void takesOverCheckedFieldsAsOneStep();
  void takesOverRecordWithItsGroup_data();
  void takesOverRecordWithItsGroup();
  void newRootsAtTheirPlace_data();
  void newRootsAtTheirPlace();
  void nothingCheckedIsNoStep();
  void documentChangeDropsTheList_data();
  void documentChangeDropsTheList();
  void closeDropsTheComparison();
  void unreadableFileChangesNothing_data();
  void unreadableFileChangesNothing();
};

// One data row for each of the six top-level rows, in Row order. A and G match in both files and
// get no row. Only rows present in a single file show a value in the here or there column (B 2, M
// 4, X 5). The differences of a changed record sit in its child rows instead.
void CompareTest::listsEachKind_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("record");
  QTest::addColumn<QString>("change");
  QTest::addColumn<bool>("checkable");
  QTest::addColumn<QString>("here");
  QTest::addColumn<QString>("there");
  // The header differs only in its caption, Пульт here against Стенд there, and it has no box of
  // its own.
  QTest::newRow("header") << int(kHeaderRow) << "Заголовок файла"
                          << "Изменён" << false << ""
                          << "";
  QTest::newRow("new below a group here") << int(kBRow) << "B (Main.g.b)"
                                          << "Только в другом файле" << true << ""
                                          << "2";
  QTest::newRow("new group") << int(kNRow) << "N (Main.n)"
                             << "Только в другом файле" << true << ""
                             << "";
  // It comes with its group.
  QTest::newRow("new below a new group") << int(kMRow) << "M (Main.n.m)"
                                         << "Только в другом файле" << false << ""
                                         << "4";
  // P's own row leaves both value columns empty; its name, units and value differences are child
  // rows.
  QTest::newRow("changed") << int(kPRow) << "P (Main.p)"
                           << "Изменён" << true << ""
                           << "";
  // X is not checkable: it exists only in this file.
  QTest::newRow("only here") << int(kXRow) << "X (Main.x)"
                             << "Только в этом файле" << false << "5"
                             << "";
}

void CompareTest::listsEachKind() {
  QFETCH(int, row);
  TFormDriver d;
  Compare(d);
  QTreeWidget* list = List(d);
  QVERIFY(PanelShown(d));
  // kRowCount is 6: header, B, N, M, P and X.
  QCOMPARE(list->topLevelItemCount(), int(kRowCount));
  const QTreeWidgetItem* item = list->topLevelItem(row);
  QTEST(item->text(TComparePanel::kRecordColumn), "record");
  QTEST(item->text(TComparePanel::kChangeColumn), "change");
  QTEST(bool(item->flags() & Qt::ItemIsUserCheckable), "checkable");
  QTEST(item->text(TComparePanel::kHereColumn), "here");
  QTEST(item->text(TComparePanel::kThereColumn), "there");
}

// Each field row of the header and of P becomes "label|here|there|checkable".
void CompareTest::changedRecordListsItsFields() {
  TFormDriver d;
  Compare(d);
  QTreeWidget* list = List(d);
  QStringList fields;
  for (const Row row : {kHeaderRow, kPRow}) {
    const QTreeWidgetItem* top = list->topLevelItem(row);
    for (int i = 0; i < top->childCount(); ++i) {
      const QTreeWidgetItem* field = top->child(i);
      fields += QStringList{field->text(TComparePanel::kRecordColumn),
                            field->text(TComparePanel::kHereColumn),
                            field->text(TComparePanel::kThereColumn),
                            QString::number(bool(field->flags() & Qt::ItemIsUserCheckable))}
                    .join(QLatin1Char('|'));
    }
  }
  // Default is 3 in both files and FileName is the same, so neither gets a row. The caption's row
  // has no box, while each field row of P has one.
  QCOMPARE(fields, QStringList({"Заголовок на окне диалога|Пульт|Стенд|0", "Параметр|P|P2|1",
                                "Размерность|кг|м|1", "Текущее значение|7|9|1"}));
}

void CompareTest::menuItemAndCancel() {
  TFormDriver d;
  d.LoadGroupTree(kHere);
  QCOMPARE(d.Get<QAction>("N6")->text(), QStringLiteral("Сравнить с файлом…"));
  QVERIFY(d.MenuItemEnabled("N6"));
  // An empty name is queued as the dialog's answer: the dialog is asked once, yet no panel appears
  // and no error is reported.
  d.dialogs().compare_names.push_back(QString());
  d.RunMenuItem("N6");
  QCOMPARE(d.dialogs().compare_dialogs, 1);
  QVERIFY(!PanelShown(d));
  QVERIFY(d.dialogs().errors.isEmpty());
}

void CompareTest::rowShowsItsNode_data() {
  QTest::addColumn<int>("row");
  // With -1 the top-level row itself is chosen; otherwise the child row at that index.
  QTest::addColumn<int>("field");  // -1: the record's row
  QTest::addColumn<TPath>("node");
  QTest::newRow("changed record") << int(kPRow) << -1 << kP;
  // Child 1 of P's row is "Размерность", the second of its field rows in the order checked in
  // changedRecordListsItsFields.
  QTest::newRow("field of it") << int(kPRow) << 1 << kP;
  QTest::newRow("only here") << int(kXRow) << -1 << kX;
  // Where it would go.
  QTest::newRow("only there") << int(kBRow) << -1 << kG;
}

void CompareTest::rowShowsItsNode() {
  QFETCH(int, row);
  QFETCH(int, field);
  QFETCH(TPath, node);
  TFormDriver d;
  Compare(d);
  QTreeWidgetItem* item = List(d)->topLevelItem(row);
  if (field >= 0) item = item->child(field);
  // Making a row current selects its node; Modified staying false shows that choosing a row is no
  // change.
  List(d)->setCurrentItem(item);
  QCOMPARE(d.form().SelectedNode(), d.Node(node));
  QVERIFY(!d.form().Modified());
}

// Typing "Группа" in FindEdit leaves no node selected. Choosing the row of X then selects X all
// the same and empties the find text.
void CompareTest::rowShowsNodeHiddenByFind() {
  TFormDriver d;
  Compare(d);
  qf::ParamNode* x = d.Node(kX);
  d.Get<QLineEdit>("FindEdit")->setText(QStringLiteral("Группа"));
  QCOMPARE(d.form().SelectedNode(), nullptr);
  List(d)->setCurrentItem(List(d)->topLevelItem(kXRow));
  QCOMPARE(d.form().SelectedNode(), x);
  QVERIFY(d.Get<QLineEdit>("FindEdit")->text().isEmpty());
}

void CompareTest::takesOverCheckedFieldsAsOneStep() {
  TFormDriver d;
  Compare(d);
  const QString before = Document(d);
  QTreeWidget* list = List(d);
  // Two field rows of P and the record row of B are ticked, then taken over with one click.
  Check(FieldRow(list, kPRow, QStringLiteral("Текущее значение")));
  Check(FieldRow(list, kPRow, QStringLiteral("Размерность")));
  Check(list->topLevelItem(kBRow));
  Accept(d);
  const qf::one_param& p = d.Record(kP);
  QCOMPARE(p.value, std::string("9"));
  QCOMPARE(p.dim, Cp1251(QStringLiteral("м")));
  // The name stays P because its "Параметр" row was not ticked; value and units come from the
  // other file.
  QCOMPARE(p.param_name, std::string("P"));
  QCOMPARE(ChildNames(d.Node(kG)), QStringList({"A", "B"}));
  QVERIFY(d.form().Modified());
  const QString after = Document(d);
  QCOMPARE(d.form().History().UndoName(), QStringLiteral("Принять из другого файла"));

  // One undo brings back the whole document text and the unmodified state. CanUndo being false
  // shows the take-over was a single step.
  d.form().UndoActionExecute();
  QCOMPARE(Document(d), before);
  QVERIFY(!d.form().Modified());
  QVERIFY(!d.form().History().CanUndo());
  d.form().RedoActionExecute();
  QCOMPARE(Document(d), after);
  QVERIFY(d.form().Modified());

  // Made anew: what was taken over is no difference any more.
  LetRefresh();
  // Once rebuilt, B's row is gone, so the list has five rows and P's row moves up one. P keeps
  // only its name difference, a single field row.
  QCOMPARE(list->topLevelItemCount(), int(kRowCount) - 1);
  QCOMPARE(FieldRow(list, Row(kPRow - 1), QStringLiteral("Параметр"))->parent()->childCount(), 1);
}

// Ticking N brings M along with it. N lands after G, where the other file has it, and B joins G
// only when its own row is ticked.
void CompareTest::takesOverRecordWithItsGroup_data() {
  QTest::addColumn<QList<int>>("checked");
  QTest::addColumn<QStringList>("roots");
  QTest::addColumn<QStringList>("inG");
  QTest::newRow("group with its member")
      << QList<int>{kNRow} << QStringList{"Группа G", "N", "P", "X"} << QStringList{"A"};
  QTest::newRow("both, in the order of the other file")
      << QList<int>{kBRow, kNRow} << QStringList{"Группа G", "N", "P", "X"}
      << QStringList{"A", "B"};
}

void CompareTest::takesOverRecordWithItsGroup() {
  QFETCH(QList<int>, checked);
  TFormDriver d;
  Compare(d);
  const QString before = Document(d);
  for (const int row : checked) Check(List(d)->topLevelItem(row));
  Accept(d);
  const qf::ParamNode* root = d.Node({0});
  QTEST(ChildNames(root), "roots");
  QTEST(ChildNames(d.Node(kG)), "inG");
  // N is the root's child at index 1, between G and P.
  const qf::ParamNode* n = root->Child(1);
  QCOMPARE(ChildNames(n), QStringList({"M"}));
  QCOMPARE(n->Child(0)->Record()->value, std::string("4"));
  // kHere has five nodes (root, G, A, P, X). N with M adds two, making 7, and B adds one more.
  // With {N} checked the formula gives 7 + 1 - 1 = 7; with {B, N} it gives 8.
  QCOMPARE(d.form().Tree().NodeCount(), std::size_t(7 + checked.size() - 1));
  d.form().UndoActionExecute();
  QCOMPARE(Document(d), before);
  d.form().RedoActionExecute();
  QTEST(ChildNames(root), "roots");
  QCOMPARE(ChildNames(root->Child(1)), QStringList({"M"}));
}

// The flat layout: every record a root. The other file has Z first, B after
// A, E after B and D last.
void CompareTest::newRootsAtTheirPlace_data() {
  QTest::addColumn<QStringList>("checked");
  QTest::addColumn<QStringList>("roots");
  // Each new root goes after the nearest record before it in the other file that exists here. Z
  // has none and goes first. E follows B there, so E follows A when B is not taken over and
  // follows B when it is.
  QTest::newRow("first") << QStringList{"Z"} << QStringList{"Z", "A", "C"};
  QTest::newRow("after its previous") << QStringList{"B"} << QStringList{"A", "B", "C"};
  QTest::newRow("last") << QStringList{"D"} << QStringList{"A", "C", "D"};
  QTest::newRow("after a new one not taken") << QStringList{"E"} << QStringList{"A", "E", "C"};
  QTest::newRow("after a new one taken")
      << QStringList{"B", "E"} << QStringList{"A", "B", "E", "C"};
  QTest::newRow("all") << QStringList{"Z", "B", "E", "D"}
                       << QStringList{"Z", "A", "B", "E", "C", "D"};
}

void CompareTest::newRootsAtTheirPlace() {
  QFETCH(QStringList, checked);
  TFormDriver d;
  // Flat layout: four keys are new (Z, B, E, D), while A and C match and get no row.
  d.PickVersion(qf::kVersionQF7A);
  d.Load(IniText({"[Param]", "a=A", "c=C"}));
  d.dialogs().compare_names.push_back(d.WriteFile(
      QStringLiteral("other.ini"), IniText({"[Param]", "z=Z", "a=A", "b=B", "e=E", "c=C", "d=D"})));
  d.RunMenuItem("N6");
  QTreeWidget* list = List(d);
  QCOMPARE(list->topLevelItemCount(), 4);
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    // Rows are matched by the first character of the record column, the display name.
    if (checked.contains(item->text(TComparePanel::kRecordColumn).left(1))) Check(item);
  }
  Accept(d);
  QStringList roots;
  for (std::size_t row = 0; row < d.form().Tree().RootCount(); ++row) {
    roots += qf::FromCp1251(d.form().Tree().Root(row)->Record()->param_name);
  }
  QTEST(roots, "roots");
  d.form().UndoActionExecute();
  // Undo leaves the two original roots, and redo adds one root for each checked name.
  QCOMPARE(d.form().Tree().RootCount(), std::size_t(2));
  d.form().RedoActionExecute();
  QCOMPARE(d.form().Tree().RootCount(), std::size_t(2 + checked.size()));
}

// Accepting with nothing ticked records no undo step, leaves the document unmodified and keeps all
// six rows.
void CompareTest::nothingCheckedIsNoStep() {
  TFormDriver d;
  Compare(d);
  Accept(d);
  QVERIFY(!d.form().History().CanUndo());
  QVERIFY(!d.form().Modified());
  QCOMPARE(List(d)->topLevelItemCount(), int(kRowCount));
}

using TChange = std::function<void(TFormDriver&)>;
// The declaration lets a std::function be carried in a QTest data column.
Q_DECLARE_METATYPE(TChange)

// The list names nodes of the document; after any change it is made anew, and
// nothing of the old one is reached on the way, even when the user acts
// before it is back.
void CompareTest::documentChangeDropsTheList_data() {
  QTest::addColumn<TChange>("change");
  QTest::addColumn<int>("rows");  // once made anew
  // The test ticks every checkable row first. The int is the row count after the rebuild: removing
  // X drops its row, leaving 5.
  QTest::newRow("delete a listed node") << TChange([](TFormDriver& d) {
    d.Select(kX);
    d.RunMenuItem("N4");
  }) << int(kRowCount) - 1;
  // With G gone, G and A exist only in the other file beside B, which was listed already, giving 6
  // + 2 = 8 rows.
  QTest::newRow("delete a group with a listed member") << TChange([](TFormDriver& d) {
    d.Select(kG);
    d.RunMenuItem("N4");
  }) << int(kRowCount) + 2;  // G, A and B only there now
  // Typing 9 makes P's value equal to the other file's, yet P still differs in name and units, so
  // six rows remain.
  QTest::newRow("edit a listed record") << TChange([](TFormDriver& d) {
    d.Click(kP);
    d.Type("ValueEdit", "9");
  }) << int(kRowCount);
  // The document becomes the other file itself, so nothing differs and the rebuilt list is empty.
  QTest::newRow("load another document")
      << TChange([](TFormDriver& d) { d.Load(kThere, QStringLiteral("same.ini")); }) << 0;
  // Undoing the take-over of N brings back the document of the first comparison, and with it the
  // six rows.
  QTest::newRow("undo a take-over") << TChange([](TFormDriver& d) {
    Check(List(d)->topLevelItem(kNRow));
    Accept(d);
    LetRefresh();
    d.form().UndoActionExecute();
  }) << int(kRowCount);
}

void CompareTest::documentChangeDropsTheList() {
  QFETCH(TChange, change);
  TFormDriver d;
  Compare(d);
  QTreeWidget* list = List(d);
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    if (list->topLevelItem(row)->flags() & Qt::ItemIsUserCheckable) Check(list->topLevelItem(row));
  }
  change(d);
  // Between the change and the rebuild, the list and the accept button are both disabled.
  QVERIFY(!list->isEnabled());
  QVERIFY(!d.Get<QPushButton>("CompareAcceptButton")->isEnabled());
  // Rows left from before name nothing any more.
  const QString changed = Document(d);
  const qf::ParamNode* selected = d.form().SelectedNode();
  // Choosing each stale row and calling AcceptChecked directly must change neither the document
  // nor the selection.
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    list->setCurrentItem(list->topLevelItem(row));
  }
  d.Get<TComparePanel>("ComparePanel")->AcceptChecked();
  QCOMPARE(Document(d), changed);
  QCOMPARE(d.form().SelectedNode(), selected);
  // After the rebuild the list is enabled again, and every new row can be chosen.
  LetRefresh();
  QVERIFY(list->isEnabled());
  QTEST(list->topLevelItemCount(), "rows");
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    list->setCurrentItem(list->topLevelItem(row));
  }
}

void CompareTest::closeDropsTheComparison() {
  TFormDriver d;
  Compare(d);
  // Closing empties the list. A later change of the document followed by a rebuild leaves it
  // empty, and Comparing turns false.
  QTest::mouseClick(d.Get<QPushButton>("CompareCloseButton"), Qt::LeftButton);
  QVERIFY(!PanelShown(d));
  QCOMPARE(List(d)->topLevelItemCount(), 0);
  d.Select(kX);
  d.RunMenuItem("N4");
  LetRefresh();
  QCOMPARE(List(d)->topLevelItemCount(), 0);
  QVERIFY(!d.Get<TComparePanel>("ComparePanel")->Comparing());
}

void CompareTest::unreadableFileChangesNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("directory");
  QTest::addColumn<QString>("reason");
  // reason is the end of the error message. For a name holding a line break, the message must show
  // that break as the two characters "\n" and stay on one line.
  QTest::newRow("missing") << "missing.ini" << false << "No such file or directory";
  QTest::newRow("directory") << "folder.ini" << true << "Is a directory";
  QTest::newRow("line break in the name")
      << "two\nlines.ini" << false << "No such file or directory";
}

void CompareTest::unreadableFileChangesNothing() {
  QFETCH(QString, name);
  QFETCH(bool, directory);
  QFETCH(QString, reason);
  TFormDriver d;
  d.LoadGroupTree(kHere);
  const QString before = Document(d);
  const QString path = d.PathOf(name);
  // A directory is made under the name, so the comparison is asked to read a directory.
  if (directory) QVERIFY(QDir().mkdir(path));
  d.dialogs().compare_names.push_back(path);
  d.RunMenuItem("N6");
  // Exactly one error is reported, no panel appears, and the document and Modified flag stay as
  // they were.
  QCOMPARE(d.dialogs().errors.size(), 1);
  const QString error = d.dialogs().errors.constFirst();
  QVERIFY2(error.endsWith(reason), qPrintable(error));
  QVERIFY2(!error.contains(QLatin1Char('\n')), qPrintable(error));
  QVERIFY2(error.contains(QString(path).replace(QLatin1Char('\n'), QStringLiteral("\\n"))),
           qPrintable(error));
  QVERIFY(!PanelShown(d));
  QCOMPARE(Document(d), before);
  QVERIFY(!d.form().Modified());
}

QTEST_MAIN(CompareTest)
#include "compare_test.moc"
