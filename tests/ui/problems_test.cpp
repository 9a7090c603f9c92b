// The problems list under the tree and the marks of the pane's fields.
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>

#include "form_driver.h"
#include "mainform/problem_list.h"
#include "mainform/sliced_tree_check.h"
#include "mainform/undo_history.h"

namespace {

// Main (0) holds a (0,0), an integer 0..10, b (0,1), and a list l (0,2) of two
// items; every value keeps its rule.
const QByteArray kTree = IniText({
    "[Main]", "Name=Корень", "Group=a,b,l", "[Main.a]", "Name=A",   "Type=0",
    "Min=0",  "Max=10",      "Default=5",   "Value=5",  "[Main.b]", "Name=B",
    "Type=0", "Default=1",   "[Main.l]",    "Name=L",   "Type=5",   "Count=2",
    "0=выкл", "1=вкл",       "Default=0",   "Value=1",
});
const TPath kA{0, 0};
const TPath kB{0, 1};
const TPath kL{0, 2};

QWidget* Panel(const TFormDriver& d) {
  return d.Get<QWidget>("ProblemsPanel");
}

QAbstractItemModel* Problems(const TFormDriver& d) {
  return d.Get<QListView>("ProblemListView")->model();
}

}  // namespace

class ProblemsTest : public QObject {
  Q_OBJECT

 private slots:
  void listFollowsEdits();
  void enterSelectsTheNode();
  void userFoldsTheList();
  void changesOfTheTreeAgreeWithAFreshCheck();
  void largeDocumentIsCheckedInSlices();
  void fieldMarks_data();
  void fieldMarks();
};

void ProblemsTest::listFollowsEdits() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(Panel(d)->isHidden());
  d.Select(kA);
  d.Type("ValueEdit", QStringLiteral("20"));
  QVERIFY(!Panel(d)->isHidden());
  QCOMPARE(Problems(d)->rowCount(), 1);
  QCOMPARE(d.Get<QToolButton>("ProblemsButton")->text(), QStringLiteral("Проблемы: 1"));
  QVERIFY(Problems(d)->index(0, 0).data().toString().contains(
      QStringLiteral("Value \"20\" is above Max \"10\"")));
  d.Type("ValueEdit", QStringLiteral("7"));
  QCOMPARE(Problems(d)->rowCount(), 0);
  QVERIFY(Panel(d)->isHidden());
  // A model without the edit level of a record: every record is checked again.
  d.Pick("EditComboBox", 1);
  d.PickVersion(qf::kVersionQFn);
  d.Select(kB);
  d.Pick("EditComboBox", 4);
  QCOMPARE(Problems(d)->rowCount(), 0);
  d.PickVersion(qf::kVersionQF7B);
  QCOMPARE(Problems(d)->rowCount(), 1);
  // Deleting the record takes its problem with it.
  d.Select(kB);
  d.RunMenuItem("N4");
  QCOMPARE(Problems(d)->rowCount(), 0);
}

void ProblemsTest::enterSelectsTheNode() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(d.ShowActive());
  d.Select(kB);
  d.Type("ValueEdit", QStringLiteral("x"));
  const qf::ParamNode* b = d.Node(kB);
  d.ClearSelection();
  // Narrowed past the node, the tree is widened to show it.
  KeyClicks(d.Get<QLineEdit>("FindEdit"), QStringLiteral("zzz"));
  auto* list = d.Get<QListView>("ProblemListView");
  list->setFocus();
  list->setCurrentIndex(list->model()->index(0, 0));
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(d.form().SelectedNode(), b);
  QVERIFY(d.Get<QLineEdit>("FindEdit")->text().isEmpty());
  QCOMPARE(d.Get<QLineEdit>("ValueEdit")->text(), QStringLiteral("x"));
}

void ProblemsTest::userFoldsTheList() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  d.Select(kA);
  d.Type("ValueEdit", QStringLiteral("-1"));
  auto* button = d.Get<QToolButton>("ProblemsButton");
  button->click();
  QVERIFY(d.Get<QListView>("ProblemListView")->isHidden());
  button->click();
  QVERIFY(!d.Get<QListView>("ProblemListView")->isHidden());
}

// The list after each change, kept up node by node, equals a check of the
// whole document from scratch.
QStringList SortedRows(const QAbstractItemModel* list) {
  QStringList rows;
  for (int row = 0; row < list->rowCount(); ++row) rows += list->index(row, 0).data().toString();
  rows.sort();
  return rows;
}

void ProblemsTest::changesOfTheTreeAgreeWithAFreshCheck() {
  TFormDriver d;
  d.LoadGroupTree(
      IniText({"[Main]", "Group=g,p", "[Main.g]", "Group=x,y", "[Main.g.x]", "Type=0", "Value=1",
               "[Main.g.y]", "Type=0", "Value=z", "[Main.p]", "Type=0", "Value=q"}));
  auto* problems = d.form().findChild<TProblemList*>();
  const auto agrees = [&](const char* step) {
    const QStringList kept = SortedRows(problems);
    problems->CheckAll();
    const QStringList fresh = SortedRows(problems);
    if (kept != fresh) qWarning() << step << kept << fresh;
    return kept == fresh;
  };
  const TPath g{0, 0};
  // Two new parameters take the same name: each is shared by two.
  d.Select(g);
  d.RunMenuItem("N2");
  QVERIFY(agrees("add"));
  d.Select(g);
  d.RunMenuItem("N2");
  QVERIFY(agrees("add a second of the same name"));
  QVERIFY(SortedRows(problems).join('\n').contains(QStringLiteral("shared by 2")));
  // Deleting one clears the other; the undo brings both back.
  d.Select(TPath{0, 0, 2});
  d.RunMenuItem("N4");
  QVERIFY(agrees("delete one of two"));
  d.form().History().Undo();
  QVERIFY(agrees("undo the delete"));
  // A group renamed: its members no longer continue it; and back.
  d.Select(g);
  d.Type("LocalNameEdit", QStringLiteral("Main.G2"));
  QVERIFY(agrees("rename a group"));
  d.Type("LocalNameEdit", QStringLiteral("Main.g"));
  QVERIFY(agrees("rename it back"));
  // A group with members removed and put back; the root removed and put back.
  d.Select(g);
  d.RunMenuItem("N4");
  QVERIFY(agrees("delete a group"));
  d.form().History().Undo();
  QVERIFY(agrees("undo the group's delete"));
  d.Select(TPath{0});
  d.RunMenuItem("N4");
  QVERIFY(agrees("delete the root"));
  d.form().History().Undo();
  QVERIFY(agrees("undo the root's delete"));
  // A second root is not reached from [Main].
  d.ClearSelection();
  d.RunMenuItem("N1");
  QVERIFY(agrees("add a root"));
  d.Select(TPath{0});
  d.RunMenuItem("N4");
  QVERIFY(agrees("delete the first root"));
}

// A document larger than a slice shows its tree first; changes while the
// check runs start it again, and no finding is left naming a removed node.
void ProblemsTest::largeDocumentIsCheckedInSlices() {
  TFormDriver d;
  auto* problems = d.form().findChild<TProblemList*>();
  problems->Sliced().SetSlice(2);
  const QByteArray tree = IniText({"[Main]", "Group=a,b,c", "[Main.a]", "Type=0", "Value=x",
                                   "[Main.b]", "Type=0", "Value=y", "[Main.c]", "Type=0",
                                   "Value=z"});
  d.LoadGroupTree(tree);
  QVERIFY(problems->Checking());
  QCOMPARE(problems->rowCount(), 0);
  QTRY_VERIFY(!problems->Checking());
  QCOMPARE(problems->rowCount(), 3);
  QCOMPARE(d.Get<QToolButton>("ProblemsButton")->text(), QStringLiteral("Проблемы: 3"));

  d.LoadGroupTree(tree);
  QVERIFY(problems->Checking());
  d.Select(TPath{0, 0});
  d.Type("ValueEdit", QStringLiteral("1"));
  d.Select(TPath{0, 1});
  d.RunMenuItem("N4");
  QVERIFY(problems->Checking());
  QTRY_VERIFY(!problems->Checking());
  const QStringList kept = SortedRows(problems);
  QCOMPARE(kept.size(), 1);
  QVERIFY(kept.constFirst().contains(QStringLiteral("[Main.c]")));
  problems->CheckAll();
  QCOMPARE(SortedRows(problems), kept);
}

void ProblemsTest::fieldMarks_data() {
  QTest::addColumn<TPath>("node");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("marked");
  QTest::addColumn<QString>("rule");
  QTest::newRow("not a number of the type")
      << kA << "ValueEdit"
      << "abc" << QStringList{"ValueEdit"} << "does not parse as integer";
  QTest::newRow("default outside the limits")
      << kA << "DefaultEdit"
      << "11" << QStringList{"DefaultEdit"} << "is above Max";
  QTest::newRow("minimum above the values")
      << kA << "MinimumEdit"
      << "6" << QStringList{"DefaultEdit", "ValueEdit"} << "is below Min \"6\"";
  QTest::newRow("item index beyond the list")
      << kL << "ValueEdit"
      << "2" << QStringList{"ValueEdit"} << "no index of the 2 list items";
  QTest::newRow("name shared with another record")
      << kA << "LocalNameEdit"
      << "Main.B" << QStringList{"LocalNameEdit"} << "shared by 2";
  QTest::newRow("name the layout cannot read back")
      << kA << "LocalNameEdit"
      << "Main.x,y" << QStringList{"LocalNameEdit"} << "holds a comma";
  QTest::newRow("clean") << kA << "ValueEdit"
                         << "10" << QStringList{} << "";
}

void ProblemsTest::fieldMarks() {
  QFETCH(TPath, node);
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QStringList, marked);
  QFETCH(QString, rule);
  TFormDriver d;
  d.LoadGroupTree(kTree);
  d.Select(node);
  d.Type(field.toLatin1().constData(), text);
  // Nothing is refused.
  QCOMPARE(d.Get<QLineEdit>(field.toLatin1().constData())->text(), text);
  for (const char* name : {"LocalNameEdit", "DefaultEdit", "ValueEdit", "MinimumEdit",
                           "MaximumEdit", "TypeComboBox", "EditComboBox"}) {
    QWidget* widget = d.Get<QWidget>(name);
    const bool expected = marked.contains(QLatin1String(name));
    QVERIFY2(widget->property("problem").toBool() == expected, name);
    if (expected) QVERIFY2(widget->toolTip().contains(rule), qPrintable(widget->toolTip()));
  }
  // Another node shows its own marks; coming back shows these again.
  d.Select(node == kB ? kA : kB);
  const bool shared = rule.startsWith(QLatin1String("shared"));
  QCOMPARE(d.Get<QWidget>("LocalNameEdit")->property("problem").toBool(), shared);
  d.Select(node);
  for (const QString& name : marked) {
    QVERIFY(d.Get<QWidget>(name.toLatin1().constData())->property("problem").toBool());
  }
}

QTEST_MAIN(ProblemsTest)
#include "problems_test.moc"
