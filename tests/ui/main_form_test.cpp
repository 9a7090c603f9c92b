// The main window: start-up state, layout, versions, property pane, tree
// commands and the unsaved-changes flag, driven through the real controls.
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "form_driver.h"
#include "model/system_version.h"
#include "textconv/koi8r.h"

using TStep = std::function<void(TFormDriver&)>;
// This lets a std::function step travel through a QTest data column, as flag_data does.
Q_DECLARE_METATYPE(TStep)

namespace {

// Root "Main" (0) with a group G (0,0) holding X, a parameter P with edit level
// 4, a list L, a parameter Q of type 12 and a second list M.
const QByteArray kTree = IniText({
    "[Main]",     "Name=Корень", "Group=g,p,l,q,m", "[Main.g]",  "Name=Группа G", "Group=x",
    "[Main.g.x]", "Name=X",      "Type=0",          "Value=1",   "[Main.p]",      "Name=P",
    "Type=1",     "Edit=4",      "Dim=кг",          "Default=3", "Value=7",       "Min=0",
    "Max=9",      "Index=i",     "[Main.l]",        "Name=L",    "Type=5",        "Count=3",
    "0=один",     "1=два",       "2=три",           "[Main.q]",  "Name=Q",        "Type=12",
    "Edit=1",     "[Main.m]",    "Name=M",          "Type=5",    "Count=2",       "0=m1",
    "1=m2",
});
// The paths follow the order of names in Main's Group line: g, p, l, q and m become children 0 to
// 4 of the root, and X is the only child of g.
const TPath kRoot{0};
const TPath kG{0, 0};
const TPath kX{0, 0, 0};
const TPath kP{0, 1};
const TPath kL{0, 2};
const TPath kQ{0, 3};
const TPath kM{0, 4};

// These are the fields that are disabled while no node is shown.
const char* const kParamFields[] = {
    "LocalNameEdit", "ParamNameEdit", "TypeComboBox", "EditComboBox", "DimEdit",
    "ValueEdit",     "DefaultEdit",   "MinimumEdit",  "MaximumEdit",  "ExtendedEdit"};
// These are the fields that are emptied and disabled when a group is shown.
const char* const kValueFields[] = {"DimEdit",     "DefaultEdit", "ValueEdit",
                                    "MinimumEdit", "MaximumEdit", "ExtendedEdit"};

QStringList Texts(const QComboBox* box) {
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) texts += box->itemText(i);
  return texts;
}

// The list sheet is hidden rather than removed, so its index still exists and its visibility can
// be asked.
bool ListTabVisible(const TFormDriver& d) {
  auto* pages = d.Get<QTabWidget>("PageControl");
  return pages->isTabVisible(pages->indexOf(d.Get<QWidget>("ListTabSheet")));
}

QWidget* FrontPage(const TFormDriver& d) {
  return d.Get<QTabWidget>("PageControl")->currentWidget();
}

QStringList Items(const qf::one_param& record) {
  QStringList items;
  if (record.list) {
    // A missing list gives an empty result, just as an empty list would. Stored bytes are read as
    // UTF-8, which is how the expected literals on the other side are read too.
    for (const auto& item : *record.list) items += QString::fromStdString(item);
  }
  return items;
}

QStringList MemoLines(const TFormDriver& d) {
  // Empty parts are skipped, so a trailing newline or a blank line does not count as an item.
  return d.Get<QPlainTextEdit>("ListMemo")->toPlainText().split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

 private slots:
  void startState();
  void controlTexts_data();
  void controlTexts();
  void itemLists();
  void tabOrder();
  void treeViewSettings();
  void wideningWidensOnlyTheTree();
  void splitterMovesThePageEdge();

  void enablingRules_data();
  void enablingRules();
  void newRecords_data();
  void newRecords();
  void commandRulesAreCheckedAgainBeforeRunning();
  void deletingAGroupRemovesEverythingBelow();
  void deletingTheLastNodeEmptiesThePane();

  void showGroup();
  void showListParameterAfterGroup();
  void valuesNoItemStandsFor_data();
  void valuesNoItemStandsFor();
  void switchingTypeToAndFromList();
  void newParameterGetsAListFromTheMemo();
  void noSelectionTypingChangesNothing();

  void versionHandler();
  void versionNoneFromTheLoader();
  void versionBringsParameterPageForward_data();
  void versionBringsParameterPageForward();

  void memoLinesReachTheRecordTheyWereTypedFor_data();
  void memoLinesReachTheRecordTheyWereTypedFor();
  void deletingTheCapturedRecord();
  void inPlaceRename_data();
  void inPlaceRename();
  void inPlaceRenameCancelled();
  void inPlaceRenameKeepsALongName();
  void destroyedWhileTheMemoHasTheFocus();

  void flag_data();
  void flag();

  void charactersOutsideTheCodePageAreRefused_data();
  void charactersOutsideTheCodePageAreRefused();
  void memoRefusesCharactersOutsideTheCodePage();
  void everyByteIsShownAndKept();
  void longTextsAreShownWhole_data();
  void longTextsAreShownWhole();
};

void MainFormTest::startState() {
  TFormDriver d;
  QCOMPARE(d.form().windowTitle(), QStringLiteral("Конфигуратор файлов системы QF"));
  QCOMPARE(d.form().objectName(), QStringLiteral("MainForm"));
  QVERIFY(d.form().Tree().Empty());
  QCOMPARE(FrontPage(d), d.Get<QWidget>("MainTabSheet"));
  QVERIFY(!ListTabVisible(d));
  QCOMPARE(d.Get<QComboBox>("VersionComboBox")->currentText(), QStringLiteral("QF7A"));
  QCOMPARE(d.Get<QLineEdit>("TitleEdit")->text(), QStringLiteral("Параметры атоматики"));
  QCOMPARE(d.Get<QLineEdit>("FileNameEdit")->text(), QStringLiteral("pivel.dat"));
  QVERIFY(d.Get<QLineEdit>("FileNameEdit")->isEnabled());
  // Each field is checked on its own, and the field name labels any failure.
  for (const char* field : kParamFields) QVERIFY2(!d.Get<QWidget>(field)->isEnabled(), field);
  QVERIFY(d.Get<QProgressBar>("SaveProgressBar")->isHidden());
  auto* memo = d.Get<QPlainTextEdit>("ListMemo");
  QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // A fresh form is unmodified, has no captured list record, no file name, and file version 0.
  QVERIFY(!d.form().Modified());
  QVERIFY(d.form().ListParam() == nullptr);
  QVERIFY(d.form().FileName().isEmpty());
  QCOMPARE(d.form().FileVersion(), 0);
}

void MainFormTest::controlTexts_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  const std::pair<const char*, const char*> rows[] = {
      {"Label1", "Имя файла для сохранения данных:"},
      {"Label2", "Версия:"},
      {"CaptionLabel", "Заголовок на окне диалога:"},
      {"Label3", "Внутренее имя:"},
      {"Label4", "Параметр:"},
      {"Label5", "Тип:"},
      {"Label6", "Редактирование:"},
      {"Label7", "Размерность:"},
      {"Label8", "Значение(умолч):"},
      {"Label9", "Минимум:"},
      {"Label10", "Максимум:"},
      {"Label11", "Доп. параметр:"},
      {"Label12", "Текущее значение:"},
      {"Button1", "Открыть"},
      {"Button2", "Закрыть"},
      {"Button3", "Сохранить"},
      {"CloseAction", "Закрыть"},
      {"LoadAction", "Открыть"},
      {"SaveAction", "Сохранить"},
      {"AddGroupAction", "Новая группа"},
      {"AddParamAction", "Добавить параметр"},
      {"DeleteAction", "Удалить"},
      {"N1", "Новая группа"},
      {"N2", "Добавить параметр"},
      {"N4", "Удалить"},
  };
  for (const auto& [name, text] : rows) {
    // Object names are ASCII and are read as Latin-1; the expected texts are Cyrillic and are read
    // as UTF-8.
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text);
  }
}

void MainFormTest::controlTexts() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  TFormDriver d;
  // Labels, buttons and actions all carry a "text" property, so one lookup serves every row. A
  // control without that property would read as an empty string and fail the comparison.
  QObject* control = d.form().findChild<QObject*>(name);
  QVERIFY(control);
  QCOMPARE(control->property("text").toString(), text);
}

void MainFormTest::itemLists() {
  TFormDriver d;
  // Combo indexes double as version numbers: the tests below pass 0, 1 and 2 for QF7A, QF7B and
  // QFn, and -1 for none.
  QCOMPARE(Texts(d.Get<QComboBox>("VersionComboBox")), QStringList({"QF7A", "QF7B", "QFn"}));
  // Type numbers are used as indexes into this list. For example, Type=5 in kTree is a list, and
  // item 5 is "Список".
  QCOMPARE(Texts(d.Get<QComboBox>("TypeComboBox")),
           QStringList({"Целое", "Длинное целое", "Беззнаковое длинное целое", "Беззнаковое целое",
                        "С плавающей точкой", "Список", "Строка", "Да/Нет", "Символ"}));
  QCOMPARE(Texts(d.Get<QComboBox>("EditComboBox")), QStringList({"Нет", "Да"}));
  auto* pages = d.Get<QTabWidget>("PageControl");
  QCOMPARE(pages->count(), 3);
  QCOMPARE(pages->tabText(0), QStringLiteral("Основные"));
  QCOMPARE(pages->tabText(1), QStringLiteral("Параметр"));
  QCOMPARE(pages->tabText(2), QStringLiteral("Список"));
  const QList<QAction*> items = d.Get<QMenu>("TreePopupMenu")->actions();
  // The four entries come first; undo and redo follow them.
  QVERIFY(items.size() >= 4);
  QCOMPARE(items[0]->objectName(), QStringLiteral("N1"));
  QCOMPARE(items[1]->objectName(), QStringLiteral("N2"));
  QCOMPARE(items[2]->objectName(), QStringLiteral("N3"));
  QVERIFY(items[2]->isSeparator());
  QCOMPARE(items[3]->objectName(), QStringLiteral("N4"));
  QVERIFY(items[4]->isSeparator());
  QCOMPARE(items[5]->objectName(), QStringLiteral("N5"));
  // No action in the group may carry a keyboard shortcut.
  for (QAction* action : d.Get<QActionGroup>("MainAction")->actions()) {
    QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
  }
}

void MainFormTest::tabOrder() {
  TFormDriver d;
  const QStringList expected = {"FileNameEdit",  "TitleEdit",    "VersionComboBox", "LocalNameEdit",
                                "ParamNameEdit", "TypeComboBox", "EditComboBox",    "DimEdit",
                                "DefaultEdit",   "MinimumEdit",  "MaximumEdit",     "ExtendedEdit",
                                "ValueEdit",     "ListMemo",     "Button1",         "Button2",
                                "Button3",       "ParamTreeView"};
  QStringList chain;
  QWidget* start = d.Get<QWidget>("FileNameEdit");
  QWidget* widget = start;
  // The walk follows the whole focus chain once, from FileNameEdit back to itself. Only widgets
  // named in the expected list are kept, so internal children in the chain do not disturb the
  // order compared.
  do {
    if (expected.contains(widget->objectName())) chain += widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != start);
  QCOMPARE(chain, expected);
}

void MainFormTest::treeViewSettings() {
  TFormDriver d;
  QTreeView* view = d.TreeView();
  // These are the fixed view and page settings. The page control's minimum height also limits the
  // window.
  QCOMPARE(view->indentation(), 19);
  QCOMPARE(view->minimumWidth(), 200);
  QVERIFY(!view->isSortingEnabled());
  QCOMPARE(view->contextMenuPolicy(), Qt::CustomContextMenu);
  QVERIFY(view->editTriggers() & QAbstractItemView::EditKeyPressed);
  QCOMPARE(d.Get<QTabWidget>("PageControl")->minimumHeight(), 360);
  // Nodes keep the order in which they are added.
  d.PickVersion(qf::kVersionQF7A);
  // Under QF7A with nothing selected, each new parameter becomes a new root, giving three roots.
  for (int i = 0; i < 3; ++i) d.RunMenuItem("N2");
  // Row 1 is renamed to "a" while row 0 keeps the default name. If sorting were on, "a" and "Новый
  // параметр" could trade places.
  d.Select({1});
  d.Type("ParamNameEdit", "a");
  QCOMPARE(d.Index({0}).data().toString(), QStringLiteral("Новый параметр"));
  QCOMPARE(d.Index({1}).data().toString(), QStringLiteral("a"));
}

void MainFormTest::wideningWidensOnlyTheTree() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  auto* pages = d.Get<QWidget>("PageControl");
  auto* panel = d.Get<QWidget>("Panel1");
  auto* close = d.Get<QWidget>("Button2");
  const int pages_width = pages->width();
  const int tree_width = d.TreeView()->width();
  // The gaps are measured from the right edges before resizing, to show that the close button and
  // the title edit stay anchored.
  const int close_gap = panel->width() - close->geometry().right();
  const int title_gap = pages->width() - d.Get<QWidget>("TitleEdit")->width();
  d.form().resize(d.form().width() + 200, d.form().height() + 50);
  // Events are processed so that the layouts run before anything is measured.
  QCoreApplication::processEvents();
  // All 200 extra pixels go to the tree, while the page control keeps its width. The extra 50 in
  // height is not checked here.
  QCOMPARE(d.TreeView()->width(), tree_width + 200);
  QCOMPARE(pages->width(), pages_width);
  QCOMPARE(panel->width() - close->geometry().right(), close_gap);
  QCOMPARE(pages->width() - d.Get<QWidget>("TitleEdit")->width(), title_gap);
}

void MainFormTest::splitterMovesThePageEdge() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  auto* splitter = d.Get<QSplitter>("Splitter1");
  auto* pages = d.Get<QWidget>("PageControl");
  auto* title = d.Get<QWidget>("TitleEdit");
  auto* local_name = d.Get<QWidget>("LocalNameEdit");
  // The parameter page is brought forward so that LocalNameEdit is laid out at its real width.
  d.Get<QTabWidget>("PageControl")->setCurrentIndex(1);
  const int pages_width = pages->width();
  const int title_width = title->width();
  const int local_name_width = local_name->width();
  QCOMPARE(splitter->handleWidth(), 5);
  // Handle 0 lies before the first widget and is never shown, so handle 1 is the one between the
  // tree and the pages.
  QSplitterHandle* handle = splitter->handle(1);
  QCOMPARE(handle->cursor().shape(), Qt::SplitHCursor);
  const QPoint grip = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
  QTest::mouseMove(handle, grip - QPoint(20, 0));
  QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grip - QPoint(20, 0));
  // Dragging the handle 20 pixels left widens the pages by 20, which shows that the pages sit to
  // the right of it.
  QCOMPARE(pages->width(), pages_width + 20);
  QCOMPARE(local_name->width(), local_name_width + 20);
  // The title edit lives on the hidden main page, so it is measured only after that page is
  // brought to the front.
  d.Get<QTabWidget>("PageControl")->setCurrentIndex(0);
  QCOMPARE(title->width(), title_width + 20);
}

// Situations: 0 empty tree, 1 nodes but none selected, 2 a group selected,
// 3 a parameter selected.
void MainFormTest::enablingRules_data() {
  QTest::addColumn<int>("version");
  QTest::addColumn<int>("situation");
  QTest::addColumn<bool>("add_group");
  QTest::addColumn<bool>("add_param");
  QTest::addColumn<bool>("remove");
  struct Row {
    int situation;
    bool group_qf7a, group_other, param_qf7a, param_other, remove;
  };
  // Each row gives, per situation, the add-group and add-parameter states under QF7A and under any
  // other version. Delete depends only on the situation. For example, with a group selected under
  // QF7B all three commands are enabled, while under QF7A only adding a parameter is.
  const Row rows[] = {
      {0, false, true, true, false, false},
      {1, false, true, true, false, true},
      {2, false, true, true, true, true},
      {3, false, false, false, false, true},
  };
  const char* const situations[] = {"empty", "none selected", "group", "parameter"};
  // Four versions times four situations make 16 rows. Each row is named after the version and the
  // situation.
  for (int version : {qf::kVersionQF7A, qf::kVersionQF7B, qf::kVersionQFn, qf::kNoVersion}) {
    for (const Row& r : rows) {
      const bool qf7a = version == qf::kVersionQF7A;
      QTest::addRow("%s, %s", qf::VersionName(version).data(), situations[r.situation])
          << version << r.situation << (qf7a ? r.group_qf7a : r.group_other)
          << (qf7a ? r.param_qf7a : r.param_other) << r.remove;
    }
  }
}

void MainFormTest::enablingRules() {
  QFETCH(int, version);
  QFETCH(int, situation);
  QFETCH(bool, add_group);
  QFETCH(bool, add_param);
  QFETCH(bool, remove);
  TFormDriver d;
  // Situations 1 to 3 need the tree; only situations 2 and 3 select a node.
  if (situation > 0) d.LoadGroupTree(kTree);
  if (situation == 2) d.Select(kG);
  if (situation == 3) d.Select(kP);
  // The index is set directly, and -1 leaves the box empty for no version. The handler is then
  // called by hand, because setting the index does not emit the signal the form listens to.
  d.Get<QComboBox>("VersionComboBox")->setCurrentIndex(version);
  d.form().VersionComboBoxChange();
  QCOMPARE(d.MenuItemEnabled("N1"), add_group);
  QCOMPARE(d.MenuItemEnabled("N2"), add_param);
  QCOMPARE(d.MenuItemEnabled("N4"), remove);
}

// Where: "root" for a new last root node, "child" for the last child of the
// selected node.
void MainFormTest::newRecords_data() {
  // local_name is the name the new node must get. It is "Main" for the first root of an empty tree
  // under QF7B, "Main.g.new_name" for a child of Main.g, and "no_name" otherwise.
  QTest::addColumn<int>("version");
  QTest::addColumn<int>("situation");
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("where");
  QTest::addColumn<QString>("local_name");
  QTest::addColumn<bool>("is_group");
  QTest::newRow("QF7B empty: group") << 1 << 0 << "N1"
                                     << "root"
                                     << "Main" << true;
  QTest::newRow("QF7B group: group") << 1 << 2 << "N1"
                                     << "child"
                                     << "Main.g.new_name" << true;
  QTest::newRow("QF7B group: param") << 1 << 2 << "N2"
                                     << "child"
                                     << "Main.g.new_name" << false;
  QTest::newRow("QF7B none: group") << 1 << 1 << "N1"
                                    << "root"
                                    << "no_name" << true;
  QTest::newRow("QFn group: param") << 2 << 2 << "N2"
                                    << "child"
                                    << "Main.g.new_name" << false;
  QTest::newRow("none group: group") << -1 << 2 << "N1"
                                     << "child"
                                     << "Main.g.new_name" << true;
  // Under QF7A a new parameter always becomes a root, even when a group is selected.
  QTest::newRow("QF7A empty: param") << 0 << 0 << "N2"
                                     << "root"
                                     << "no_name" << false;
  QTest::newRow("QF7A none: param") << 0 << 1 << "N2"
                                    << "root"
                                    << "no_name" << false;
  QTest::newRow("QF7A group: param") << 0 << 2 << "N2"
                                     << "root"
                                     << "no_name" << false;
}

void MainFormTest::newRecords() {
  QFETCH(int, version);
  QFETCH(int, situation);
  QFETCH(QString, item);
  QFETCH(QString, where);
  QFETCH(QString, local_name);
  QFETCH(bool, is_group);
  TFormDriver d;
  if (situation > 0) d.LoadGroupTree(kTree);
  if (situation == 2) d.Select(kG);
  d.Get<QComboBox>("VersionComboBox")->setCurrentIndex(version);
  d.form().VersionComboBoxChange();
  qf::ParamNode* selected = d.form().SelectedNode();
  const QString shown = d.Get<QLineEdit>("LocalNameEdit")->text();
  // The counts are taken before the command, so the new node is expected at index roots or
  // children, that is, appended last.
  const std::size_t roots = d.form().Tree().RootCount();
  const std::size_t children = selected ? selected->ChildCount() : 0;

  // Object names are ASCII, so a Latin-1 conversion gives the name Get expects.
  d.RunMenuItem(item.toLatin1().constData());

  const qf::ParamNode* added = nullptr;
  if (where == "root") {
    QCOMPARE(d.form().Tree().RootCount(), roots + 1);
    added = d.form().Tree().Root(roots);
  } else {
    QCOMPARE(selected->ChildCount(), children + 1);
    added = selected->Child(children);
  }
  const qf::one_param& record = *added->Record();
  QCOMPARE(QString::fromStdString(record.local_name.str()), local_name);
  QCOMPARE(record.IsGroup(), is_group);
  // Names are kept as CP1251 bytes, so the expected text is converted the same way.
  QCOMPARE(record.param_name, Cp1251(is_group ? "Новая группа" : "Новый параметр"));
  // Every new record starts as a long-integer type with edit level 1, no list, and all value
  // fields empty, whether it is a group or a parameter.
  QCOMPARE(record.type, qf::ptLong);
  QCOMPARE(record.edit, 1);
  QVERIFY(!record.list);
  QVERIFY(record.dim.empty() && record.value.empty() && record.default_value.empty());
  QVERIFY(record.min.empty() && record.max.empty() && record.index.empty());
  // The selection and the pane stay; the parent is not expanded for the new node.
  QCOMPARE(d.form().SelectedNode(), selected);
  QCOMPARE(d.Get<QLineEdit>("LocalNameEdit")->text(), shown);
  QVERIFY(d.form().Modified());
}

void MainFormTest::commandRulesAreCheckedAgainBeforeRunning() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  d.Select(kG);
  QVERIFY(d.MenuItemEnabled("N2"));
  // The state changes between opening the menu and choosing the item.
  d.Select(kP);
  const std::size_t nodes = d.form().Tree().NodeCount();
  // The action is triggered without the menu's aboutToShow. The command must check its rules again
  // with P selected, so no node is added and the flag stays clear.
  d.Get<QAction>("N2")->trigger();
  QCOMPARE(d.form().Tree().NodeCount(), nodes);
  QVERIFY(!d.form().Modified());
}

void MainFormTest::deletingAGroupRemovesEverythingBelow() {
  TFormDriver d;
  // The nodes are Main, a, b, p, g and m, six in all. Deleting a at {0, 0} takes a, p, g and m,
  // which leaves Main and b.
  d.LoadGroupTree(IniText({"[Main]", "Group=a,b", "[Main.a]", "Group=p,g", "[Main.a.g]", "Group=m",
                           "[Main.b]", "Name=B"}));
  QCOMPARE(d.form().Tree().NodeCount(), std::size_t{6});
  d.Select({0, 0});
  d.RunMenuItem("N4");
  QCOMPARE(d.form().Tree().NodeCount(), std::size_t{2});
  QVERIFY(d.form().Modified());
  // Another node is selected, and the pane shows it with "Параметр" in front.
  QVERIFY(d.form().SelectedNode() != nullptr);
  QCOMPARE(FrontPage(d), d.Get<QWidget>("ParamTabSheet"));
  QCOMPARE(d.Get<QLineEdit>("LocalNameEdit")->text(),
           QString::fromStdString(d.form().SelectedRecord()->local_name.str()));
}

void MainFormTest::deletingTheLastNodeEmptiesThePane() {
  TFormDriver d;
  // An empty tree under the starting QF7A version allows adding a parameter, which becomes root
  // {0}.
  d.RunMenuItem("N2");
  d.Select({0});
  d.RunMenuItem("N4");
  QVERIFY(d.form().Tree().Empty());
  QCOMPARE(FrontPage(d), d.Get<QWidget>("MainTabSheet"));
  for (const char* field : kParamFields) QVERIFY2(!d.Get<QWidget>(field)->isEnabled(), field);
  QVERIFY(!ListTabVisible(d));
  // Delete is disabled again once the tree is empty.
  QVERIFY(!d.MenuItemEnabled("N4"));
}

void MainFormTest::showGroup() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  // P is shown first so that the value fields are filled and enabled; showing the group afterwards
  // must empty and disable them.
  d.Select(kP);
  d.Select(kG);
  auto* type = d.Get<QComboBox>("TypeComboBox");
  // The box is expected to show "Группа", although itemLists finds no such item.
  QCOMPARE(type->currentText(), QStringLiteral("Группа"));
  QVERIFY(!type->isEnabled());
  for (const char* field : kValueFields) {
    QVERIFY2(d.Get<QLineEdit>(field)->text().isEmpty(), field);
    QVERIFY2(!d.Get<QLineEdit>(field)->isEnabled(), field);
  }
  for (const char* field : {"LocalNameEdit", "ParamNameEdit", "EditComboBox"}) {
    QVERIFY2(d.Get<QWidget>(field)->isEnabled(), field);
  }
  QCOMPARE(d.Get<QLineEdit>("LocalNameEdit")->text(), QStringLiteral("Main.g"));
  QCOMPARE(d.Get<QLineEdit>("ParamNameEdit")->text(), QStringLiteral("Группа G"));
  QVERIFY(!ListTabVisible(d));
  QCOMPARE(FrontPage(d), d.Get<QWidget>("ParamTabSheet"));
}

void MainFormTest::showListParameterAfterGroup() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  d.Select(kG);
  d.Select(kL);
  auto* type = d.Get<QComboBox>("TypeComboBox");
  // After a group, the type box must be back to a plain, enabled choice among the nine items.
  QVERIFY(!type->isEditable());
  QVERIFY(type->isEnabled());
  QCOMPARE(type->currentText(), QStringLiteral("Список"));
  QVERIFY(ListTabVisible(d));
  // The items were stored in the file as KOI8-R and appear in the memo as readable Cyrillic.
  QCOMPARE(MemoLines(d), QStringList({"один", "два", "три"}));
  QCOMPARE(FrontPage(d), d.Get<QWidget>("ParamTabSheet"));
  d.Select(kP);
  // Showing P after the list fills every value field from its record and hides the list tab.
  QCOMPARE(d.Get<QLineEdit>("DimEdit")->text(), QStringLiteral("кг"));
  QCOMPARE(d.Get<QLineEdit>("ValueEdit")->text(), QStringLiteral("7"));
  QCOMPARE(d.Get<QLineEdit>("DefaultEdit")->text(), QStringLiteral("3"));
  QCOMPARE(d.Get<QLineEdit>("MinimumEdit")->text(), QStringLiteral("0"));
  QCOMPARE(d.Get<QLineEdit>("MaximumEdit")->text(), QStringLiteral("9"));
  QCOMPARE(d.Get<QLineEdit>("ExtendedEdit")->text(), QStringLiteral("i"));
  QVERIFY(!ListTabVisible(d));
}

void MainFormTest::valuesNoItemStandsFor_data() {
  QTest::addColumn<int>("version");
  QTest::addColumn<TPath>("node");
  QTest::addColumn<QString>("combo");
  // Type 12 has no item, since the nine items cover indexes 0 to 8. Edit level 4 has no item under
  // QF7A or QF7B, which offer only "Нет" and "Да".
  QTest::newRow("type 12") << qf::kVersionQF7B << kQ << "TypeComboBox";
  QTest::newRow("edit level 4 under QF7A") << qf::kVersionQF7A << kP << "EditComboBox";
  QTest::newRow("edit level 4 under QF7B") << qf::kVersionQF7B << kP << "EditComboBox";
}

void MainFormTest::valuesNoItemStandsFor() {
  QFETCH(int, version);
  QFETCH(TPath, node);
  QFETCH(QString, combo);
  TFormDriver d;
  d.LoadGroupTree(kTree);
  d.PickVersion(version);
  // The values are read before the node is shown, so the test can tell whether showing it wrote
  // anything back.
  const std::int32_t type = d.Record(node).type;
  const std::int32_t edit = d.Record(node).edit;
  d.Select(node);
  // A value with no item leaves the box at -1, and the record keeps its number.
  QCOMPARE(d.Get<QComboBox>(combo.toLatin1().constData())->currentIndex(), -1);
  QCOMPARE(d.Record(node).type, type);
  QCOMPARE(d.Record(node).edit, edit);
  QVERIFY(!d.form().Modified());
}

void MainFormTest::switchingTypeToAndFromList() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  d.Select(kL);
  // ptString picks "Строка" as an index. The tab is hidden, but the record keeps its items as
  // stored bytes.
  d.Pick("TypeComboBox", qf::ptString);
  QVERIFY(!ListTabVisible(d));
  QCOMPARE(d.Record(kL).type, qf::ptString);
  QCOMPARE(Items(d.Record(kL)), QStringList({"\xEE\xE4\xE8\xED", "\xE4\xE2\xE0", "\xF2\xF0\xE8"}));
  // Switching back to a list shows the same items again.
  d.Pick("TypeComboBox", qf::ptList);
  QVERIFY(ListTabVisible(d));
  QCOMPARE(MemoLines(d), QStringList({"один", "два", "три"}));
  // A parameter switched to "Список" shows the memo as it stands until it is shown again.
  d.Select(kP);
  d.Pick("TypeComboBox", qf::ptList);
  QVERIFY(ListTabVisible(d));
  QVERIFY(!d.Record(kP).list);
  // After L and then P are shown, the memo is emptied for P, and P still has no list.
  d.Select(kL);
  d.Select(kP);
  QVERIFY(MemoLines(d).isEmpty());
  QVERIFY(!d.Record(kP).list);
}

void MainFormTest::newParameterGetsAListFromTheMemo() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  // This adds root {0} as a plain parameter under the starting version.
  d.RunMenuItem("N2");
  d.Select({0});
  d.Pick("TypeComboBox", qf::ptList);
  // Picking the list type alone creates no list in the record.
  QVERIFY(!d.Record({0}).list);
  auto* memo = d.Get<QPlainTextEdit>("ListMemo");
  d.Get<QTabWidget>("PageControl")->setCurrentWidget(d.Get<QWidget>("ListTabSheet"));
  memo->setFocus();
  QVERIFY(memo->hasFocus());
  KeyClicks(memo, "one");
  // Return separates the two typed lines.
  QTest::keyClick(memo, Qt::Key_Return);
  KeyClicks(memo, "two");
  // Moving the focus away from the memo is what commits its lines to the record.
  d.TreeView()->setFocus();
  QCOMPARE(Items(d.Record({0})), QStringList({"one", "two"}));
}

void MainFormTest::noSelectionTypingChangesNothing() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  d.Select(kP);
  // The fields stay enabled with nothing selected, but typing and picking must reach no record: P
  // keeps value 7 and level 4, and the flag stays clear.
  d.ClearSelection();
  QVERIFY(d.Get<QLineEdit>("ValueEdit")->isEnabled());
  d.Type("ValueEdit", "99");
  d.Pick("EditComboBox", 0);
  QCOMPARE(d.Record(kP).value, std::string("7"));
  QCOMPARE(d.Record(kP).edit, 4);
  QVERIFY(!d.form().Modified());
}

void MainFormTest::versionHandler() {
  TFormDriver d;
  // Node a holds edit level 1 and node b holds level 4.
  d.LoadGroupTree(IniText({"[Main]", "Group=a,b", "[Main.a]", "Edit=1", "[Main.b]", "Edit=4"}));
  auto* edit = d.Get<QComboBox>("EditComboBox");
  auto* file_name = d.Get<QLineEdit>("FileNameEdit");
  d.PickVersion(qf::kVersionQF7A);
  d.Select({0, 0});
  // QFn extends the edit levels to 0 through 5 and keeps "Да" for level 1. It disables the file
  // name field but keeps its text.
  d.PickVersion(qf::kVersionQFn);
  QCOMPARE(Texts(edit), QStringList({"Нет", "Да", "2", "3", "4", "5"}));
  QCOMPARE(edit->currentText(), QStringLiteral("Да"));
  QVERIFY(!file_name->isEnabled());
  QCOMPARE(file_name->text(), QStringLiteral("pivel.dat"));

  d.Select({0, 1});
  QCOMPARE(edit->currentText(), QStringLiteral("4"));
  d.PickVersion(qf::kVersionQF7B);
  QCOMPARE(Texts(edit), QStringList({"Нет", "Да"}));
  // QF7B has no item for level 4, so the box shows -1 while the record keeps 4 and the file name
  // field is enabled again.
  QCOMPARE(edit->currentIndex(), -1);
  QVERIFY(file_name->isEnabled());
  QCOMPARE(d.Record({0, 1}).edit, 4);
  d.PickVersion(qf::kVersionQFn);
  // Going back to QFn alone leaves the box at -1; only showing the node again brings back "4".
  QCOMPARE(edit->currentIndex(), -1);
  d.Select({0, 0});
  d.Select({0, 1});
  QCOMPARE(edit->currentText(), QStringLiteral("4"));
  QVERIFY(!d.form().Modified());
}

void MainFormTest::versionNoneFromTheLoader() {
  TFormDriver d;
  // One scripted yes answers the question the loader asks for this file. The resulting version is
  // none.
  d.dialogs().version_answers = {true};
  d.Load(IniText({"[Name]", "QF=1000"}));
  QCOMPARE(d.form().VersionIndex(), qf::kNoVersion);
  // With no version, the box shows no text, the file name field is disabled and only two edit
  // levels are offered.
  QCOMPARE(d.Get<QComboBox>("VersionComboBox")->currentText(), QString());
  QVERIFY(!d.Get<QLineEdit>("FileNameEdit")->isEnabled());
  QCOMPARE(Texts(d.Get<QComboBox>("EditComboBox")), QStringList({"Нет", "Да"}));
}

void MainFormTest::versionBringsParameterPageForward_data() {
  QTest::addColumn<bool>("with_nodes");
  QTest::addColumn<QString>("front");
  QTest::newRow("empty tree") << false << "MainTabSheet";
  QTest::newRow("nodes") << true << "ParamTabSheet";
}

void MainFormTest::versionBringsParameterPageForward() {
  QFETCH(bool, with_nodes);
  QFETCH(QString, front);
  TFormDriver d;
  if (with_nodes) d.LoadGroupTree(kTree);
  // The main page is brought forward first so that any page change made by the version choice can
  // be seen.
  d.Get<QTabWidget>("PageControl")->setCurrentIndex(0);
  d.PickVersion(qf::kVersionQFn);
  // The parameter page comes forward only when the tree has nodes.
  QCOMPARE(FrontPage(d)->objectName(), front);
  QVERIFY(!d.form().Modified());
}

void MainFormTest::memoLinesReachTheRecordTheyWereTypedFor_data() {
  QTest::addColumn<bool>("selection_first");
  QTest::newRow("focus leaves first") << false;
  QTest::newRow("selection changes first") << true;
}

void MainFormTest::memoLinesReachTheRecordTheyWereTypedFor() {
  QFETCH(bool, selection_first);
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(d.ShowActive());
  // A real click gives the view the focus and the current node, as a user would.
  d.Click(kL);
  auto* memo = d.Get<QPlainTextEdit>("ListMemo");
  d.Get<QTabWidget>("PageControl")->setCurrentWidget(d.Get<QWidget>("ListTabSheet"));
  memo->setFocus();
  // Giving the memo the focus captures L's record as the list being edited.
  QCOMPARE(d.form().ListParam(), &d.Record(kL));
  memo->moveCursor(QTextCursor::End);
  // The word is typed at the end of the memo and is expected to become L's fourth item.
  KeyClicks(memo, "четыре");
  if (selection_first) {
    // The tree reports the new selection while the memo still has the focus.
    d.Select(kM);
    QCOMPARE(Items(d.Record(kL)).size(), 4);
    d.TreeView()->setFocus();
  } else {
    d.TreeView()->setFocus();
    QCOMPARE(Items(d.Record(kL)).size(), 4);
    // Here the focus left first, so the items were already committed before M is clicked.
    d.Click(kM);
  }
  // In both orders the lines reach L and not M, and the memo then shows M's items.
  QCOMPARE(Items(d.Record(kL)).size(), 4);
  QCOMPARE(d.Record(kL).list->back(), Cp1251("четыре"));
  QCOMPARE(Items(d.Record(kM)), QStringList({"m1", "m2"}));
  QCOMPARE(MemoLines(d), QStringList({"m1", "m2"}));
  QVERIFY(d.form().Modified());
}

void MainFormTest::deletingTheCapturedRecord() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(d.ShowActive());
  d.Click(kL);
  auto* memo = d.Get<QPlainTextEdit>("ListMemo");
  d.Get<QTabWidget>("PageControl")->setCurrentWidget(d.Get<QWidget>("ListTabSheet"));
  memo->setFocus();
  QVERIFY(d.form().ListParam() != nullptr);
  KeyClicks(memo, "x");
  // The command is chosen from the menu while the memo keeps the focus.
  d.RunMenuItem("N4");
  QVERIFY(d.form().ListParam() == nullptr);
  d.TreeView()->setFocus();
  // Once the record is deleted nothing stays captured, so the later focus change writes nowhere.
  // kTree has seven nodes; one remains deleted, leaving six.
  QVERIFY(d.form().ListParam() == nullptr);
  QCOMPARE(d.form().Tree().NodeCount(), std::size_t{6});
}

void MainFormTest::inPlaceRename_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("modified");
  QTest::newRow("another name") << "Новое имя" << true;
  QTest::newRow("empty") << "" << true;
  // Committing the name the node already has does not count as a change, but an empty name does.
  QTest::newRow("the same name") << "P" << false;
}

void MainFormTest::inPlaceRename() {
  QFETCH(QString, text);
  QFETCH(bool, modified);
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(d.ShowActive());
  d.Click(kP);
  // F2 is the view's edit key, and the line editor it opens takes the focus.
  QTest::keyClick(d.TreeView(), Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor);
  editor->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(editor, Qt::Key_Delete);
  } else {
    KeyClicks(editor, text);
  }
  QTest::keyClick(editor, Qt::Key_Return);
  // The view commits an in-place edit once the key press is done.
  QCoreApplication::processEvents();
  // The record, the model and the pane must all agree on the new name.
  QCOMPARE(d.Record(kP).param_name, Cp1251(text));
  QCOMPARE(d.Index(kP).data().toString(), text);
  QCOMPARE(d.Get<QLineEdit>("ParamNameEdit")->text(), text);
  QCOMPARE(d.form().Modified(), modified);
}

void MainFormTest::inPlaceRenameCancelled() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  QVERIFY(d.ShowActive());
  d.Click(kP);
  QTest::keyClick(d.TreeView(), Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor);
  KeyClicks(editor, "zzz");
  // Escape throws away the typed text, so the record keeps "P" and the flag stays clear.
  QTest::keyClick(editor, Qt::Key_Escape);
  QCoreApplication::processEvents();
  QCOMPARE(d.Record(kP).param_name, std::string("P"));
  QVERIFY(!d.form().Modified());
}

void MainFormTest::inPlaceRenameKeepsALongName() {
  TFormDriver d;
  // 40000 characters exceed QLineEdit's default limit of 32767, so committing the name unchanged
  // must not shorten it.
  const QByteArray name(40000, 'n');
  d.LoadGroupTree("[Main]\nGroup=a\n[Main.a]\nName=" + name + "\n");
  QVERIFY(d.ShowActive());
  d.Click({0, 0});
  QTest::keyClick(d.TreeView(), Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  QCOMPARE(d.Record({0, 0}).param_name, name.toStdString());
  QVERIFY(!d.form().Modified());
}

// A window destroyed while shown loses its focus on the way out; the list
// editor's leaving must not reach the half-destroyed window (the sanitizer
// build reports the call).
void MainFormTest::destroyedWhileTheMemoHasTheFocus() {
  // The driver is held on the heap so that it can be destroyed at a chosen moment, while the
  // window is shown and the memo has the focus.
  auto d = std::make_unique<TFormDriver>();
  d->LoadGroupTree(kTree);
  QVERIFY(d->ShowActive());
  d->Click(kL);
  d->Get<QTabWidget>("PageControl")->setCurrentWidget(d->Get<QWidget>("ListTabSheet"));
  auto* memo = d->Get<QPlainTextEdit>("ListMemo");
  memo->setFocus();
  QVERIFY(memo->hasFocus());
  QCOMPARE(d->form().ListParam(), &d->Record(kL));
  KeyClicks(memo, "x");
  // Destroying the driver destroys the form while the memo still holds typed text.
  d.reset();
}

void MainFormTest::flag_data() {
  QTest::addColumn<TStep>("step");
  QTest::addColumn<bool>("modified");
  QTest::newRow("showing nodes") << TStep([](TFormDriver& d) {
    // Showing every node, and P twice, must not set the flag.
    for (const TPath& path : {kRoot, kG, kX, kP, kL, kQ, kM, kP}) d.Select(path);
  }) << false;
  // Changing the version, even while a parameter is shown, is not a modification.
  QTest::newRow("choosing a version") << TStep([](TFormDriver& d) {
    d.Select(kP);
    d.PickVersion(qf::kVersionQFn);
    d.PickVersion(qf::kVersionQF7A);
  }) << false;
  // The header fields are typed without a node selected, and they do not count either.
  QTest::newRow("typing the header") << TStep([](TFormDriver& d) {
    d.Type("TitleEdit", "Заголовок");
    d.Type("FileNameEdit", "data.dat");
  }) << false;
  // Retyping the value already held is no change, while "8" in the next row is one.
  QTest::newRow("typing the value held") << TStep([](TFormDriver& d) {
    d.Select(kP);
    d.Type("ValueEdit", "7");
  }) << false;
  QTest::newRow("typing another value") << TStep([](TFormDriver& d) {
    d.Select(kP);
    d.Type("ValueEdit", "8");
  }) << true;
  // P holds type 1 in the file, and ptLong is taken here to be that held type.
  QTest::newRow("picking the type held") << TStep([](TFormDriver& d) {
    d.Select(kP);
    d.Pick("TypeComboBox", qf::ptLong);
  }) << false;
  QTest::newRow("picking another type") << TStep([](TFormDriver& d) {
    d.Select(kP);
    d.Pick("TypeComboBox", qf::ptFloat);
  }) << true;
  QTest::newRow("picking another edit level") << TStep([](TFormDriver& d) {
    d.Select(kX);
    d.Pick("EditComboBox", 0);
  }) << true;
  // Entering and leaving the memo without typing commits nothing.
  QTest::newRow("entering and leaving the memo") << TStep([](TFormDriver& d) {
    if (!d.ShowActive()) qFatal("window not active");
    d.Click(kL);
    d.Get<QTabWidget>("PageControl")->setCurrentWidget(d.Get<QWidget>("ListTabSheet"));
    d.Get<QWidget>("ListMemo")->setFocus();
    d.TreeView()->setFocus();
  }) << false;
  QTest::newRow("editing the memo back to what it held") << TStep([](TFormDriver& d) {
    if (!d.ShowActive()) qFatal("window not active");
    d.Click(kL);
    auto* memo = d.Get<QPlainTextEdit>("ListMemo");
    d.Get<QTabWidget>("PageControl")->setCurrentWidget(d.Get<QWidget>("ListTabSheet"));
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    // The edit is undone by Backspace, so the lines are compared by content, not by whether keys
    // were typed.
    QTest::keyClick(memo, Qt::Key_X);
    QTest::keyClick(memo, Qt::Key_Backspace);
    d.TreeView()->setFocus();
  }) << false;
  QTest::newRow("adding a node") << TStep([](TFormDriver& d) {
    d.Select(kG);
    d.RunMenuItem("N1");
  }) << true;
  QTest::newRow("deleting a node") << TStep([](TFormDriver& d) {
    d.Select(kX);
    d.RunMenuItem("N4");
  }) << true;
}

void MainFormTest::flag() {
  QFETCH(TStep, step);
  QFETCH(bool, modified);
  TFormDriver d;
  d.LoadGroupTree(kTree);
  // A fresh load must leave the flag clear before the step runs.
  QVERIFY(!d.form().Modified());
  step(d);
  QCOMPARE(d.form().Modified(), modified);
}

void MainFormTest::charactersOutsideTheCodePageAreRefused_data() {
  QTest::addColumn<QString>("field");
  // Three of these are node fields and one is a header field; all four share the filter.
  for (const char* field : {"LocalNameEdit", "ParamNameEdit", "ValueEdit", "TitleEdit"}) {
    QTest::newRow(field) << field;
  }
}

void MainFormTest::charactersOutsideTheCodePageAreRefused() {
  QFETCH(QString, field);
  TFormDriver d;
  d.LoadGroupTree(kTree);
  d.Select(kP);
  auto* edit = d.Get<QLineEdit>(field.toLatin1().constData());
  const QString before = edit->text();
  // The cursor goes to the end without selecting, so the typed characters would be appended.
  edit->end(false);
  // Ω and 漢 have no CP1251 code and are dropped, while € and № have codes and are kept.
  KeyClicks(edit, QStringLiteral("Ω漢"));
  QCOMPARE(edit->text(), before);
  KeyClicks(edit, QStringLiteral("€№"));
  QCOMPARE(edit->text(), before + QStringLiteral("€№"));
}

void MainFormTest::memoRefusesCharactersOutsideTheCodePage() {
  TFormDriver d;
  d.LoadGroupTree(kTree);
  d.Select(kL);
  auto* memo = d.Get<QPlainTextEdit>("ListMemo");
  const QString before = memo->toPlainText();
  KeyClicks(memo, QStringLiteral("Ω"));
  QCOMPARE(memo->toPlainText(), before);
  // Pasting goes through the same filter as typing: 漢字 is dropped whole, while ёЁ, which CP1251
  // holds, gets in.
  QApplication::clipboard()->setText(QStringLiteral("漢字"));
  memo->paste();
  QCOMPARE(memo->toPlainText(), before);
  QApplication::clipboard()->setText(QStringLiteral("ёЁ"));
  memo->paste();
  QVERIFY(memo->toPlainText().contains(QStringLiteral("ёЁ")));
}

// Unassigned and control bytes, a no-break space: shown, left and edited
// around, they stay exactly as they were.
void MainFormTest::everyByteIsShownAndKept() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  // The bytes are added raw rather than through IniText, so the file holds them with no
  // conversion.
  QByteArray odd("\x98\xA0\x01\x7F\xFF");
  d.LoadGroupTree("[Main]\nGroup=a\n[Main.a]\nType=5\nCount=1\n0=" + odd + "\nDefault=" + odd +
                  "\n");
  const std::string bytes(odd.constData(), static_cast<std::size_t>(odd.size()));
  d.Click({0, 0});
  // The default value is read back byte for byte from the file.
  QCOMPARE(d.Record({0, 0}).default_value, bytes);
  auto* memo = d.Get<QPlainTextEdit>("ListMemo");
  d.Get<QTabWidget>("PageControl")->setCurrentWidget(d.Get<QWidget>("ListTabSheet"));
  memo->setFocus();
  memo->moveCursor(QTextCursor::End);
  KeyClicks(memo, "z");
  d.TreeView()->setFocus();
  // The memo is edited and left, and then another field of the same node is typed into.
  d.Type("ValueEdit", "v");
  // The default value stays exactly as loaded. The list's first item equals KoiToWin of the same
  // bytes, so list items are held in the Windows code page. The new line "z" is the last item.
  QCOMPARE(d.Record({0, 0}).default_value, bytes);
  QCOMPARE(d.Record({0, 0}).list->front(), qf::KoiToWin(bytes));
  QCOMPARE(d.Record({0, 0}).list->back(), std::string("z"));
}

// Longer than a line edit holds by default: showing the node, and the header,
// keeps every character, and nothing counts as a change.
void MainFormTest::longTextsAreShownWhole_data() {
  QTest::addColumn<QString>("field");
  for (const char* field :
       {"LocalNameEdit", "ParamNameEdit", "DimEdit", "DefaultEdit", "ValueEdit", "MinimumEdit",
        "MaximumEdit", "ExtendedEdit", "TitleEdit", "FileNameEdit"}) {
    QTest::newRow(field) << field;
  }
}

void MainFormTest::longTextsAreShownWhole() {
  QFETCH(QString, field);
  const QByteArray text(40000, 'w');
  // A member of 39995 characters makes the local name "Main." plus the member, 5 + 39995 = 40000
  // characters, like every other text.
  const QByteArray member = text.left(39995);
  QByteArray file = "[Name]\nCaption=" + text + "\nFileName=" + text + "\n[Main]\nGroup=" + member +
                    "\n[Main." + member + "]\n";
  // Every value key of the section gets the same 40000-character text.
  for (const char* key : {"Name", "Dim", "Default", "Value", "Min", "Max", "Index"}) {
    file += QByteArray(key) + "=" + text + "\n";
  }
  TFormDriver d;
  d.LoadGroupTree(file);
  d.Select({0, 0});
  // Each field must show all 40000 characters, above QLineEdit's default limit of 32767.
  QCOMPARE(d.Get<QLineEdit>(field.toLatin1().constData())->text().size(), 40000);
  const qf::one_param& record = d.Record({0, 0});
  QCOMPARE(record.local_name, "Main." + member.toStdString());
  for (const qf::RecordText* held : {&record.param_name, &record.dim, &record.default_value,
                                     &record.value, &record.min, &record.max, &record.index}) {
    QCOMPARE(*held, text.toStdString());
  }
  // Filling the fields with long texts must not count as a change.
  QVERIFY(!d.form().Modified());
}

// QTEST_MAIN creates the application and runs every private slot as a test. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
