// Around the tree: the find field, the mark of values that differ from their
// default, the toggle "only changed" and the reset to the default.
#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "form_driver.h"
#include "mainform/param_filter_model.h"

namespace {

// Main (0) holds a (0,0), b (0,1) and the group g (0,2), which holds c (0,2,0).
// b and c hold values that differ from their defaults.
const QByteArray kTree = IniText({
    "[Main]",       "Name=Корень", "Group=a,b,g", "[Main.a]", "Name=Скорость вращения",
    "Type=0",       "Default=1",   "Value=1",     "[Main.b]", "Name=Pressure",
    "Type=0",       "Default=1",   "Value=5",     "[Main.g]", "Name=Группа",
    "Group=c",      "[Main.g.c]",  "Name=Ёлка",   "Type=6",   "Default=Volume",
    "Value=VOLUME",
});
// Paths into kTree: each index picks a child, so kC {0,2,0} is Main, then its third child g, then
// g's first child c.
const TPath kMain{0};
const TPath kA{0, 0};
const TPath kB{0, 1};
const TPath kG{0, 2};
const TPath kC{0, 2, 0};

// Loads kTree and keeps the document node of each of the five paths, so checks can still name a
// node after the find text or the toggle has hidden it from the view.
class TPanelDriver : public TFormDriver {
 public:
  TPanelDriver() {
    LoadGroupTree(kTree);
    for (const TPath& path : {kMain, kA, kB, kG, kC}) nodes_.push_back(Node(path));
  }

  // The view's model is the filter proxy; qobject_cast gives null if any other model is set.
  TParamFilterModel* Filter() const {
    return qobject_cast<TParamFilterModel*>(TreeView()->model());
  }
  QLineEdit* FindEdit() const { return Get<QLineEdit>("FindEdit"); }
  // The document's node, whatever the view shows.
  qf::ParamNode* Doc(const TPath& path) const {
    // Only these five paths may be passed: any other gives indexOf -1, which is not an index of
    // nodes_.
    static const QList<TPath> paths = {kMain, kA, kB, kG, kC};
    return nodes_.at(paths.indexOf(path));
  }
  // A node counts as shown exactly when the filter maps it to a valid index.
  bool Shown(const TPath& path) const { return Filter()->IndexOf(Doc(path)).isValid(); }
  bool Expanded(const TPath& path) const {
    return TreeView()->isExpanded(Filter()->IndexOf(Doc(path)));
  }
  // Reads the font the filter reports for the node; the tests take bold as the mark of a value
  // that differs from its default.
  bool Bold(const TPath& path) const {
    return Filter()->IndexOf(Doc(path)).data(Qt::FontRole).value<QFont>().bold();
  }
  // Selecting all first makes the typed text replace the old find text instead of adding to it.
  void Find(const QString& text) {
    FindEdit()->selectAll();
    KeyClicks(FindEdit(), text);
  }
  QString CountText() const { return Get<QLabel>("FindCountLabel")->text(); }

 private:
  QList<qf::ParamNode*> nodes_;
};

}  // namespace

class TreePanelTest : public QObject {
  Q_OBJECT

 private slots:
  void findMatches_data();
  void findMatches();
  void nextAndPreviousMatch();
  void clearingKeepsTheSelection();
  void editingWhileNarrowed();
  void changedValuesAreBold();
  void onlyChanged();
  void resetToDefault_data();
  void resetToDefault();
};

// Each row: the find text, the paths that must match it, and the paths that must be hidden.
// Ancestors of a match stay in view, so Main and g are never listed as hidden in the rows that
// find c.
void TreePanelTest::findMatches_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<TPath>>("matches");
  QTest::addColumn<QList<TPath>>("hidden");
  QTest::newRow("Cyrillic display name, other case")
      << QStringLiteral("СКОРОСТЬ") << QList<TPath>{kA} << QList<TPath>{kB, kG, kC};
  QTest::newRow("Latin display name, other case")
      << QStringLiteral("pRESS") << QList<TPath>{kB} << QList<TPath>{kA, kG, kC};
  QTest::newRow("Ё and ё") << QStringLiteral("ёЛК") << QList<TPath>{kC} << QList<TPath>{kA, kB};
  // The internal name of c is Main.g.c, matched here with other letters in upper case.
  QTest::newRow("internal name") << QStringLiteral("main.G.c") << QList<TPath>{kC}
                                 << QList<TPath>{kA, kB};
  // olum matches c's value VOLUME whatever the case; a and b hold only numbers.
  QTest::newRow("value") << QStringLiteral("olum") << QList<TPath>{kC} << QList<TPath>{kA, kB};
  // With no match even Main is hidden and the label reads Найдено: 0.
  QTest::newRow("nothing") << QStringLiteral("zzz") << QList<TPath>{}
                           << QList<TPath>{kMain, kA, kB, kG, kC};
}

void TreePanelTest::findMatches() {
  QFETCH(QString, text);
  QFETCH(QList<TPath>, matches);
  QFETCH(QList<TPath>, hidden);
  TPanelDriver d;
  // Collapsing first proves that a find opens every group on the way to a match.
  d.TreeView()->collapseAll();
  d.Find(text);
  // The match count and the label agree with the row; e.g. СКОРОСТЬ finds a alone, so the label
  // reads Найдено: 1.
  QCOMPARE(d.Filter()->Matches().size(), std::size_t(matches.size()));
  QCOMPARE(d.CountText(), QStringLiteral("Найдено: %1").arg(matches.size()));
  for (const TPath& path : matches) {
    QVERIFY(d.Shown(path));
    // Walks up from the match's parent to Main, dropping the last index each time: for kC it
    // checks {0,2}, then {0}, and stops when the path is empty.
    for (TPath up = path.mid(0, path.size() - 1); !up.isEmpty(); up.removeLast()) {
      QVERIFY(d.Shown(up));
      QVERIFY(d.Expanded(up));
    }
  }
  for (const TPath& path : hidden) QVERIFY(!d.Shown(path));
}

void TreePanelTest::nextAndPreviousMatch() {
  TPanelDriver d;
  QVERIFY(d.ShowActive());
  // Ctrl+F on the window moves the focus into the find field.
  QTest::keyClick(&d.form(), Qt::Key_F, Qt::ControlModifier);
  QVERIFY(d.FindEdit()->hasFocus());
  // Main.g and Main.g.c by their internal names.
  KeyClicks(d.FindEdit(), QStringLiteral("Main.g"));
  // Main.g matches g itself and c, whose internal name Main.g.c contains it.
  QCOMPARE(d.Filter()->Matches().size(), std::size_t(2));
  // Return selects the first match, g. F3 steps to c and then wraps from the last match back to g;
  // Shift+F3 steps backwards and wraps from g to c.
  QTest::keyClick(d.FindEdit(), Qt::Key_Return);
  QCOMPARE(d.form().SelectedNode(), d.Doc(kG));
  QTest::keyClick(&d.form(), Qt::Key_F3);
  QCOMPARE(d.form().SelectedNode(), d.Doc(kC));
  QTest::keyClick(&d.form(), Qt::Key_F3);
  QCOMPARE(d.form().SelectedNode(), d.Doc(kG));
  QTest::keyClick(&d.form(), Qt::Key_F3, Qt::ShiftModifier);
  QCOMPARE(d.form().SelectedNode(), d.Doc(kC));
  // The pane follows the selection and shows c's internal name.
  QCOMPARE(d.Get<QLineEdit>("LocalNameEdit")->text(), QStringLiteral("Main.g.c"));
}

void TreePanelTest::clearingKeepsTheSelection() {
  TPanelDriver d;
  QVERIFY(d.ShowActive());
  d.TreeView()->collapseAll();
  d.Select(kMain);
  d.TreeView()->expand(d.Index(kMain));
  // a is selected before the find; press then matches b alone.
  d.Select(kA);
  // The selected node stays in sight while the tree is narrowed past it.
  d.Find(QStringLiteral("press"));
  QVERIFY(d.Shown(kA));
  QCOMPARE(d.form().SelectedNode(), d.Doc(kA));
  // Escape clears the find text and the count and shows the whole tree again.
  QTest::keyClick(d.FindEdit(), Qt::Key_Escape);
  QVERIFY(d.FindEdit()->text().isEmpty());
  QVERIFY(d.CountText().isEmpty());
  QCOMPARE(d.form().SelectedNode(), d.Doc(kA));
  for (const TPath& path : {kMain, kA, kB, kG}) QVERIFY(d.Shown(path));
  // The groups open before are open again, the others closed.
  QVERIFY(d.Expanded(kMain));
  QVERIFY(!d.Expanded(kG));
  // A match chosen while narrowed is the selection after.
  d.Find(QStringLiteral("ёлка"));
  // Return selects c, the only match, before Escape clears the find.
  QTest::keyClick(d.FindEdit(), Qt::Key_Return);
  QTest::keyClick(d.FindEdit(), Qt::Key_Escape);
  QCOMPARE(d.form().SelectedNode(), d.Doc(kC));
  // g was collapsed before the find, yet stays open so that the chosen c is in view.
  QVERIFY(d.Expanded(kG));
  // Finding, choosing and clearing change nothing in the document.
  QVERIFY(!d.form().Modified());
}

void TreePanelTest::editingWhileNarrowed() {
  TPanelDriver d;
  d.Find(QStringLiteral("press"));
  QTest::keyClick(d.FindEdit(), Qt::Key_Return);
  QCOMPARE(d.form().SelectedNode(), d.Doc(kB));
  // Renamed out of the find text, the node stays where the user works on it.
  d.Type("ParamNameEdit", QStringLiteral("Давление"));
  // The record holds bytes, so the typed name is compared after Cp1251.
  QCOMPARE(d.Doc(kB)->Record()->param_name, Cp1251(QStringLiteral("Давление")));
  QVERIFY(d.Shown(kB));
  QVERIFY(d.form().Modified());
  // A new parameter below the selected group while narrowed.
  d.Find(QStringLiteral("группа"));
  QTest::keyClick(d.FindEdit(), Qt::Key_Return);
  // N2 adds a parameter below the selected group g, which then holds c and the new one.
  d.RunMenuItem("N2");
  QCOMPARE(d.Doc(kG)->ChildCount(), std::size_t(2));
  // Deleting a match leaves no trace of it among the matches.
  d.Find(QStringLiteral("ёлка"));
  QTest::keyClick(d.FindEdit(), Qt::Key_Return);
  // N4 deletes the selected c; the find text ёлка stays, yet no match is left and the label shows
  // zero.
  d.RunMenuItem("N4");
  QCOMPARE(d.Filter()->Matches().size(), std::size_t(0));
  QCOMPARE(d.CountText(), QStringLiteral("Найдено: 0"));
  QCOMPARE(d.Doc(kG)->ChildCount(), std::size_t(1));
}

void TreePanelTest::changedValuesAreBold() {
  TPanelDriver d;
  // a's value equals its default and a group holds no value, so only b and c start bold.
  QVERIFY(!d.Bold(kA));
  QVERIFY(d.Bold(kB));
  QVERIFY(!d.Bold(kG));
  QVERIFY(d.Bold(kC));
  d.Select(kA);
  // Typing 2 as a's value makes it differ from its default 1; typing the same default then removes
  // the mark.
  d.Type("ValueEdit", QStringLiteral("2"));
  QVERIFY(d.Bold(kA));
  d.Type("DefaultEdit", QStringLiteral("2"));
  QVERIFY(!d.Bold(kA));
}

void TreePanelTest::onlyChanged() {
  TPanelDriver d;
  auto* toggle = d.Get<QCheckBox>("OnlyChangedCheckBox");
  // Alone, the toggle keeps the two records whose values differ, b and c, and hides a.
  toggle->setChecked(true);
  QCOMPARE(d.Filter()->Matches().size(), std::size_t(2));
  QVERIFY(!d.Shown(kA));
  QVERIFY(d.Shown(kB));
  QVERIFY(d.Shown(kC));
  // With the find text as well: both must hold.
  d.Find(QStringLiteral("ёлка"));
  // ёлка matches c alone, and c is changed, so one match remains and b is hidden.
  QCOMPARE(d.Filter()->Matches().size(), std::size_t(1));
  QVERIFY(!d.Shown(kB));
  d.Find(QStringLiteral("скорость"));
  // скорость matches only a, which is unchanged, so nothing passes both tests until the toggle is
  // off.
  QCOMPARE(d.Filter()->Matches().size(), std::size_t(0));
  toggle->setChecked(false);
  QCOMPARE(d.Filter()->Matches().size(), std::size_t(1));
  QVERIFY(d.Shown(kA));
}

// Each row: the node selected, the records the reset must bring back to their defaults, and
// whether the document is modified after. A group resets each changed parameter at any depth below
// it; resetting the unchanged a changes nothing.
void TreePanelTest::resetToDefault_data() {
  QTest::addColumn<TPath>("selected");
  QTest::addColumn<QList<TPath>>("reset");
  QTest::addColumn<bool>("modified");
  QTest::newRow("changed parameter") << kB << QList<TPath>{kB} << true;
  QTest::newRow("unchanged parameter") << kA << QList<TPath>{} << false;
  QTest::newRow("group, every depth") << kMain << QList<TPath>{kB, kC} << true;
  QTest::newRow("inner group") << kG << QList<TPath>{kC} << true;
}

void TreePanelTest::resetToDefault() {
  QFETCH(TPath, selected);
  QFETCH(QList<TPath>, reset);
  QFETCH(bool, modified);
  TPanelDriver d;
  d.Select(selected);
  // N5 is the reset item, enabled for any selected node, changed or not, and off with no
  // selection.
  QVERIFY(d.MenuItemEnabled("N5"));
  QCOMPARE(d.Get<QAction>("N5")->text(), QStringLiteral("Сбросить к умолчанию"));
  d.RunMenuItem("N5");
  QCOMPARE(d.form().Modified(), modified);
  for (const TPath& path : {kA, kB, kC}) {
    const qf::one_param& record = *d.Doc(path)->Record();
    // a holds its default from the start, so it counts as reset in every row.
    const bool was_reset = reset.contains(path) || path == kA;
    // A record holds its default and is not bold exactly when it was reset or is a; e.g. with g
    // selected, b keeps 5 and stays bold.
    QCOMPARE(record.value == record.default_value, was_reset);
    QCOMPARE(d.Bold(path), !was_reset);
  }
  // Only a parameter's value field is checked; it shows the default just set.
  if (!d.Doc(selected)->Record()->IsGroup()) {
    QCOMPARE(Cp1251(d.Get<QLineEdit>("ValueEdit")->text()),
             d.Doc(selected)->Record()->default_value);
  }
  d.ClearSelection();
  QVERIFY(!d.MenuItemEnabled("N5"));
}

QTEST_MAIN(TreePanelTest)
#include "tree_panel_test.moc"
