// Open, save and close in the window, with scripted dialogs.
#include <sys/resource.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>

#include "form_driver.h"
#include "mainform/cp1251_text.h"
#include "mainform/qt_dialogs.h"
#include "model/system_version.h"
#include "paramfile/param_writer.h"

using TStep = std::function<void(TFormDriver&)>;
// The declaration lets a std::function step be carried in a QTest data column.
Q_DECLARE_METATYPE(TStep)

namespace {

// One line a node: depth, local name, display name, "g" for a group.
QStringList Shape(const qf::ParamTree& tree) {
  // Line format example: kGroupShape's "0 Main Корень g" is depth 0, local name Main, display name
  // Корень and the group mark.
  QStringList lines;
  tree.ForEachInTreeOrder([&lines](const qf::ParamNode& node) {
    int depth = 0;
    for (const qf::ParamNode* up = node.Parent(); up; up = up->Parent()) ++depth;
    const qf::one_param& record = *node.Record();
    lines += QStringLiteral("%1 %2 %3%4")
                 .arg(depth)
                 .arg(qf::FromCp1251(record.local_name), qf::FromCp1251(record.param_name),
                      record.IsGroup() ? QStringLiteral(" g") : QString());
  });
  return lines;
}

// Copies exactly size() bytes, so a zero byte inside the writer's output survives; the
// one-argument constructor would stop at the first zero.
QByteArray Bytes(const std::string& bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Builds the bytes the writer makes from what the window shows: caption and data file name from
// the two edits, the form's version, its tree and its version index. The save tests require the
// written file to match these bytes exactly.
QByteArray CoreBytes(const TFormDriver& d) {
  qf::FileHeader header;
  header.file_name = Cp1251(d.Get<QLineEdit>("FileNameEdit")->text());
  header.caption = Cp1251(d.Get<QLineEdit>("TitleEdit")->text());
  header.version = d.form().FileVersion();
  return Bytes(qf::SaveBytes(header, d.form().Tree(), d.form().VersionIndex()));
}

// A file that reads differently in the two layouts: one parameter "a" in the
// flat layout, the group "Main" with one member in the group layout.
QByteArray BothLayouts(const char* system_code_line) {
  // With a null line no system code is written, as in the "no code" rows of versionQuestion_data;
  // otherwise the line is written as given, such as "QF=300".
  QByteArray bytes = IniText({"[Name]", "FileName=data.dat", "Caption=Пульт", "Version=7"});
  if (system_code_line) bytes += QByteArray(system_code_line) + '\n';
  return bytes + IniText({"[Param]", "a=Параметр A", "[a]", "Type=0", "[Main]", "Name=Корень",
                          "Group=x", "[Main.x]", "Name=X"});
}
const QStringList kFlatShape = {"0 a Параметр A"};
const QStringList kGroupShape = {"0 Main Корень g", "1 Main.x X"};

// Code 200 with a root Main holding P (type 0, value 5) and L (type 5, two list entries): three
// nodes in all.
const QByteArray kGroupFile =
    IniText({"[Name]", "QF=200", "[Main]", "Name=Корень", "Group=p,l", "[Main.p]", "Name=P",
             "Type=0", "Value=5", "[Main.l]", "Name=L", "Type=5", "Count=2", "0=да", "1=нет"});
// Code 100, flat: two parameters p and l, with l holding one list entry.
const QByteArray kFlatFile = IniText({"[Name]", "QF=100", "[Param]", "p=P", "l=L", "[p]", "Value=1",
                                      "[l]", "Type=5", "Count=1", "0=один"});

// A chain of groups nested one level deeper than the reader allows.
QByteArray TooDeep(const char* system_code_line) {
  // The loop runs for levels 0 through 1000, writing 1001 sections from Main down through
  // Main.a.a…; each names a member "a" of the next level.
  QByteArray bytes = QByteArray("[Name]\n") + system_code_line + "\n";
  QByteArray section = "Main";
  for (int level = 0; level <= 1000; ++level) {
    bytes += "[" + section + "]\nGroup=a\n";
    section += ".a";
  }
  return bytes;
}

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void load_data();
  void load();
  void versionQuestion_data();
  void versionQuestion();
  void loadingDiscardsChangesWithoutAsking();
  void loadErrorsChangeNothing_data();
  void loadErrorsChangeNothing();
  void cancellingADialogChangesNothing_data();
  void cancellingADialogChangesNothing();

  void saveThenLoad_data();
  void saveThenLoad();
  void switchingVersionConvertsTheLayout();
  void cursorAndBarWhileSaving();
  void failedSaveKeepsTheFlagAndTheFile();
  void closeDuringASaveWaitsForTheFile();
  void longLoadShowsProgressAndPutsOffClose();

  void closeQuestion_data();
  void closeQuestion();
  void cancelledCloseAsksAgain();
  void closeBoxWithLinesStillInTheMemo_data();
  void closeBoxWithLinesStillInTheMemo();
  void allowedCloseLeavesTheEmptyPane();

  void fileDialogs_data();
  void fileDialogs();
  void questions_data();
  void questions();
};

// The version index is 0 for the flat layout, 1 for QF7B and 2 for QFn, as the row names give
// them.
void FileCommandsTest::load_data() {
  QTest::addColumn<int>("version");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QStringList>("shape");
  QTest::addColumn<QStringList>("header");
  // Header values expected when the file has none: data file name, caption and file version.
  const QStringList defaults = {"pivel.dat", "Automatic parameters", "2"};
  // In the flat layout, roots keep the order of the keys in the file (c, a, b), not sorted order.
  QTest::newRow("flat, keys in file order")
      << 0
      << IniText({"[Name]", "FileName=x.dat", "Caption=Заголовок", "Version=5", "[Param]", "c=C",
                  "a=A", "b=B"})
      << QStringList({"0 c C", "0 a A", "0 b B"}) << QStringList({"x.dat", "Заголовок", "5"});
  // A member named twice in Group= yields two nodes for it.
  QTest::newRow("QF7B, a member named twice")
      << 1 << IniText({"[Name]", "QF=200", "[Main]", "Name=М", "Group=a,a", "[Main.a]", "Name=A"})
      << QStringList({"0 Main М g", "1 Main.a A", "1 Main.a A"}) << defaults;
  // Records with no Name= get "No name".
  QTest::newRow("QFn, nested groups")
      << 2
      << IniText({"[Name]", "QF=300", "[Main]", "Group=g,p", "[Main.g]", "Group=q", "[Main.g.q]",
                  "Name=Q", "[Main.p]", "Name=P"})
      << QStringList({"0 Main No name g", "1 Main.g No name g", "2 Main.g.q Q", "1 Main.p P"})
      << defaults;
  // An empty file gives an empty tree in the flat layout, but in QF7B a lone root "Main" named "No
  // name" that is not a group.
  QTest::newRow("empty file, flat") << 0 << QByteArray() << QStringList() << defaults;
  QTest::newRow("empty file, QF7B")
      << 1 << QByteArray() << QStringList({"0 Main No name"}) << defaults;
}

void FileCommandsTest::load() {
  QFETCH(int, version);
  QFETCH(QByteArray, bytes);
  QFETCH(QStringList, shape);
  QFETCH(QStringList, header);
  TFormDriver d;
  d.PickVersion(version);
  d.Load(bytes);
  QCOMPARE(Shape(d.form().Tree()), shape);
  QCOMPARE(d.Get<QLineEdit>("FileNameEdit")->text(), header[0]);
  QCOMPARE(d.Get<QLineEdit>("TitleEdit")->text(), header[1]);
  QCOMPARE(d.form().FileVersion(), header[2].toInt());
  // Load with no name writes the bytes to fixture.ini in the driver's directory.
  QCOMPARE(d.form().FileName(), d.PathOf("fixture.ini"));
  QCOMPARE(d.form().VersionIndex(), version);
  // After a load no node is selected, nothing is modified, no error is shown and no override
  // cursor is left.
  QVERIFY(d.form().SelectedNode() == nullptr);
  QVERIFY(!d.form().Modified());
  QVERIFY(d.dialogs().errors.isEmpty());
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

// "selected" is the version picked before loading; "version" and "shape" are the index and layout
// it ends with. A code of 300 asks under QF7A and leads to 2 on Yes; 250 leads to 1. A code of 150
// is asked about yet stays at 0. A missing code, or one matching the selection, asks nothing, and
// some answers give index -1 with the flat shape.
void FileCommandsTest::versionQuestion_data() {
  QTest::addColumn<int>("selected");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("answer");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<int>("version");
  QTest::addColumn<QStringList>("shape");
  QTest::newRow("300 under QF7A, Yes")
      << 0 << BothLayouts("QF=300") << true << true << 2 << kGroupShape;
  QTest::newRow("300 under QF7A, No")
      << 0 << BothLayouts("QF=300") << false << true << 0 << kFlatShape;
  QTest::newRow("250 under QF7A, Yes")
      << 0 << BothLayouts("QF=250") << true << true << 1 << kGroupShape;
  QTest::newRow("150 under QF7A, Yes")
      << 0 << BothLayouts("QF=150") << true << true << 0 << kFlatShape;
  QTest::newRow("0 under QF7B, Yes")
      << 1 << BothLayouts("QF=0") << true << true << -1 << kFlatShape;
  QTest::newRow("1000 under QFn, Yes")
      << 2 << BothLayouts("QF=1000") << true << true << -1 << kFlatShape;
  QTest::newRow("0 under QF7B, No")
      << 1 << BothLayouts("QF=0") << false << true << 1 << kGroupShape;
  QTest::newRow("no code under QF7A")
      << 0 << BothLayouts(nullptr) << true << false << 0 << kFlatShape;
  QTest::newRow("no code under QFn")
      << 2 << BothLayouts(nullptr) << true << false << 2 << kGroupShape;
  QTest::newRow("200 under QF7B") << 1 << BothLayouts("QF=200") << true << false << 1
                                  << kGroupShape;
}

void FileCommandsTest::versionQuestion() {
  QFETCH(int, selected);
  QFETCH(QByteArray, bytes);
  QFETCH(bool, answer);
  QFETCH(bool, asked);
  QFETCH(int, version);
  QFETCH(QStringList, shape);
  TFormDriver d;
  d.PickVersion(selected);
  // One scripted answer; version_questions counts how often it was asked.
  d.dialogs().version_answers = {answer};
  d.Load(bytes);
  QCOMPARE(d.dialogs().version_questions, asked ? 1 : 0);
  QCOMPARE(d.form().VersionIndex(), version);
  QCOMPARE(Shape(d.form().Tree()), shape);
  // Whether the data file name can be edited and how many edit levels the combo box offers both
  // follow the resulting version index.
  QCOMPARE(d.Get<QLineEdit>("FileNameEdit")->isEnabled(), qf::FileNameEnabled(version));
  QCOMPARE(d.Get<QComboBox>("EditComboBox")->count(), qf::EditLevelCount(version));
  QCOMPARE(d.Get<QLineEdit>("TitleEdit")->text(), QStringLiteral("Пульт"));
  QVERIFY(!d.form().Modified());
}

// A load over unsaved edits asks nothing and brings back value 5 from the file.
void FileCommandsTest::loadingDiscardsChangesWithoutAsking() {
  TFormDriver d;
  d.PickVersion(qf::kVersionQF7B);
  d.Load(kGroupFile);
  d.Select({0, 0});
  d.Type("ValueEdit", "6");
  QVERIFY(d.form().Modified());
  d.Load(kGroupFile, "other.ini");
  QCOMPARE(d.dialogs().close_questions, 0);
  QCOMPARE(d.dialogs().version_questions, 0);
  QVERIFY(!d.form().Modified());
  QCOMPARE(d.Record({0, 0}).value, std::string("5"));
  QCOMPARE(d.form().FileName(), d.PathOf("other.ini"));
}

// message is the prefix the single error must begin with; an empty prefix accepts any text.
void FileCommandsTest::loadErrorsChangeNothing_data() {
  QTest::addColumn<int>("version");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("message");
  QTest::newRow("a directory") << 1 << "folder" << QByteArray() << "Unable to read ";
  QTest::newRow("too deep") << 1 << "deep.ini" << TooDeep("QF=200") << "";
  // The question would choose the group layout: the file fails before it is asked.
  QTest::newRow("too deep after the question") << 0 << "deep.ini" << TooDeep("QF=200") << "";
}

void FileCommandsTest::loadErrorsChangeNothing() {
  QFETCH(int, version);
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, message);
  TFormDriver d;
  d.PickVersion(qf::kVersionQF7B);
  d.Load(kGroupFile);
  // Picking the version after loading converts the layout (see switchingVersionConvertsTheLayout),
  // so the shape is taken only after it.
  d.PickVersion(version);
  d.Select({0, 0});
  d.Type("ValueEdit", "6");
  d.Type("TitleEdit", "Мой заголовок");
  const QStringList shape = Shape(d.form().Tree());
  const QString file_name = d.form().FileName();
  QString path;
  // "folder" becomes a real directory; any other name is written as a file with the bytes of the
  // data row.
  if (name == "folder") {
    path = d.PathOf(name);
    QVERIFY(QDir().mkdir(path));
  } else {
    path = d.WriteFile(name, bytes);
  }
  d.dialogs().open_names.push_back(path);
  d.dialogs().version_answers = {true};
  d.form().LoadActionExecute();

  QCOMPARE(d.dialogs().errors.size(), 1);
  QVERIFY2(d.dialogs().errors[0].startsWith(message), qPrintable(d.dialogs().errors[0]));
  // Only the directory error has to name the path.
  QVERIFY(d.dialogs().errors[0].contains(path) || name != "folder");
  QCOMPARE(d.dialogs().version_questions, 0);
  QCOMPARE(Shape(d.form().Tree()), shape);
  QCOMPARE(d.form().VersionIndex(), version);
  QCOMPARE(d.form().FileName(), file_name);
  QCOMPARE(d.Get<QLineEdit>("TitleEdit")->text(), QStringLiteral("Мой заголовок"));
  QCOMPARE(d.Record({0, 0}).value, std::string("6"));
  QVERIFY(d.form().Modified());
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void FileCommandsTest::cancellingADialogChangesNothing_data() {
  QTest::addColumn<bool>("save");
  QTest::newRow("open") << false;
  QTest::newRow("save") << true;
}

// No name is queued for the dialog here. The tree, file name, Modified flag and the files in the
// directory must all stay the same, with the bar hidden.
void FileCommandsTest::cancellingADialogChangesNothing() {
  QFETCH(bool, save);
  TFormDriver d;
  d.PickVersion(qf::kVersionQF7B);
  d.Load(kGroupFile);
  d.Select({0, 0});
  d.Type("ValueEdit", "6");
  const QStringList shape = Shape(d.form().Tree());
  const QStringList entries = QDir(d.PathOf(".")).entryList(QDir::Files);
  if (save) {
    d.form().SaveActionExecute();
  } else {
    d.form().LoadActionExecute();
  }
  QCOMPARE(Shape(d.form().Tree()), shape);
  QCOMPARE(d.form().FileName(), d.PathOf("fixture.ini"));
  QVERIFY(d.form().Modified());
  QCOMPARE(QDir(d.PathOf(".")).entryList(QDir::Files), entries);
  QVERIFY(d.Get<QProgressBar>("SaveProgressBar")->isHidden());
}

void FileCommandsTest::saveThenLoad_data() {
  QTest::addColumn<int>("version");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("QF7A") << 0 << kFlatFile;
  QTest::newRow("QF7B") << 1 << kGroupFile;
  // The QFn row is kGroupFile with its code raised from 200 to 300.
  QTest::newRow("QFn") << 2 << QByteArray(kGroupFile).replace("QF=200", "QF=300");
}

void FileCommandsTest::saveThenLoad() {
  QFETCH(int, version);
  QFETCH(QByteArray, bytes);
  TFormDriver d;
  d.PickVersion(version);
  d.Load(bytes);
  d.TreeView()->expandAll();
  // L, the list record, is root 1 in the flat layout and child 1 of Main in the group layouts.
  const TPath list_node = version == 0 ? TPath{1} : TPath{0, 1};
  d.Select(list_node);
  d.Type("DimEdit", "шт");
  d.Type("TitleEdit", "Новый заголовок");
  d.Type("FileNameEdit", "values.dat");
  const QString saved = d.PathOf("saved.ini");
  d.dialogs().save_names.push_back(saved);
  d.form().SaveActionExecute();

  // The save dialog was preset with the current file's path.
  QCOMPARE(d.dialogs().save_presets, QStringList({d.PathOf("fixture.ini")}));
  QVERIFY(d.dialogs().errors.isEmpty());
  QCOMPARE(d.form().FileName(), saved);
  QVERIFY(!d.form().Modified());
  const QByteArray written = ReadFileBytes(saved);
  // The written file must match the writer's bytes and hold LF line ends only.
  QCOMPARE(written, CoreBytes(d));
  QVERIFY(!written.contains('\r'));

  TFormDriver again;
  again.PickVersion(version);
  again.Load(written, "again.ini");
  // Loaded again under the same version, it gives the same tree.
  QVERIFY(qf::SameTree(again.form().Tree(), d.form().Tree()));
  QCOMPARE(again.Get<QLineEdit>("TitleEdit")->text(), QStringLiteral("Новый заголовок"));
  // Under QFn the data file name is disabled and keeps the file's.
  QCOMPARE(again.Get<QLineEdit>("FileNameEdit")->text(), qf::FileNameEnabled(version)
                                                             ? QStringLiteral("values.dat")
                                                             : QStringLiteral("pivel.dat"));
  // Neither fixture has a Version= line, so the saved header carries the default 2.
  QCOMPARE(again.form().FileVersion(), 2);
  // The saved code matches the version, so loading it asks nothing.
  QCOMPARE(again.dialogs().version_questions, 0);
}

// Picking QF7A after a QF7B load converts the tree without marking it modified. The saved file is
// flat: code 100, keys under [Param], and no Group= lines.
void FileCommandsTest::switchingVersionConvertsTheLayout() {
  TFormDriver d;
  d.PickVersion(qf::kVersionQF7B);
  d.Load(kGroupFile);
  d.PickVersion(qf::kVersionQF7A);
  QVERIFY(!d.form().Modified());
  d.dialogs().save_names.push_back(d.PathOf("flat.ini"));
  d.form().SaveActionExecute();
  const QByteArray written = ReadFileBytes(d.PathOf("flat.ini"));
  QCOMPARE(written, CoreBytes(d));
  QVERIFY(written.contains("[Param]\nMain="));
  QVERIFY(written.contains("QF=100\n"));
  QVERIFY(!written.contains("Group="));

  TFormDriver flat;
  flat.Load(written);
  // Read back, each former node is a root keyed by its old local name.
  QCOMPARE(Shape(flat.form().Tree()), QStringList({"0 Main Корень", "0 Main.p P", "0 Main.l L"}));
}

void FileCommandsTest::cursorAndBarWhileSaving() {
  TFormDriver d;
  d.PickVersion(qf::kVersionQF7B);
  d.Load(kGroupFile);
  auto* bar = d.Get<QProgressBar>("SaveProgressBar");
  bool bar_shown = false;
  bool hourglass = false;
  int maximum = 0;
  // Runs when the save first lets the window process its events.
  QTimer::singleShot(0, &d.form(), [&] {
    bar_shown = bar->isVisibleTo(&d.form());
    maximum = bar->maximum();
    hourglass =
        QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
  });
  d.dialogs().save_names.push_back(d.PathOf("saved.ini"));
  d.form().SaveActionExecute();
  QVERIFY(bar_shown);
  QVERIFY(hourglass);
  // 3, as many as kGroupFile has nodes.
  QCOMPARE(maximum, 3);
  QVERIFY(bar->isHidden());
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

// A file-size limit stops the new content part-way, as a full disk would;
// SIGXFSZ is ignored here as the editor ignores it.
void FileCommandsTest::failedSaveKeepsTheFlagAndTheFile() {
  TFormDriver d;
  d.PickVersion(qf::kVersionQF7B);
  d.Load(kGroupFile);
  d.Select({0, 0});
  d.Type("ValueEdit", "6");
  const QString target = d.WriteFile("target.ini", "old content\r\n");
  d.dialogs().save_names.push_back(target);
  // SIGXFSZ would by default end the process when a write passes the limit; ignored, the write
  // fails instead. The 16-byte soft limit keeps the hard limit, and both the limit and the handler
  // are restored right after the save so later writes work.
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  const rlimit small{16, saved.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &small);
  d.form().SaveActionExecute();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous_handler);

  QCOMPARE(d.dialogs().errors.size(), 1);
  QVERIFY2(d.dialogs().errors[0].startsWith("Unable to write to " + target + ": "),
           qPrintable(d.dialogs().errors[0]));
  // The target keeps its old bytes, CR LF included. Only fixture.ini and target.ini remain in the
  // directory, so the failed save leaves no other file behind.
  QCOMPARE(ReadFileBytes(target), QByteArray("old content\r\n"));
  QCOMPARE(QDir(d.PathOf(".")).entryList(QDir::Files).size(), 2);
  QVERIFY(d.form().Modified());
  QVERIFY(d.Get<QProgressBar>("SaveProgressBar")->isHidden());
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void FileCommandsTest::closeDuringASaveWaitsForTheFile() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.PickVersion(qf::kVersionQF7B);
  d.Load(kGroupFile);
  d.Select({0, 0});
  d.Type("ValueEdit", "6");
  std::size_t nodes_at_close = 0;
  // The close is asked for while the save lets events through. At that moment the tree still has
  // all three nodes, and the window stays visible until the save is done.
  QTimer::singleShot(0, &d.form(), [&] {
    d.form().close();
    nodes_at_close = d.form().Tree().NodeCount();
  });
  d.dialogs().save_names.push_back(d.PathOf("saved.ini"));
  d.form().SaveActionExecute();
  QCOMPARE(nodes_at_close, std::size_t{3});
  QVERIFY(d.form().isVisible());
  QVERIFY(ReadFileBytes(d.PathOf("saved.ini")).contains("Value=6\n"));
  // The close put off during the save follows it; the document is saved.
  QCoreApplication::processEvents();
  QVERIFY(!d.form().isVisible());
  QCOMPARE(d.dialogs().close_questions, 0);
  QVERIFY(d.form().Tree().Empty());
}

// A load past its delay (none here) shows the bar, repaints the window without
// taking input, and puts a close off until the new tree is in place; a file
// dropped meanwhile opens after it.
void FileCommandsTest::longLoadShowsProgressAndPutsOffClose() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  // A zero delay shows the bar from the start of the load.
  d.form().SetLoadProgressDelay(0);
  QByteArray bytes = "[Param]\n";
  for (int i = 0; i < 1000; ++i) bytes += "p" + QByteArray::number(i) + "=P\n";
  const QString dropped = d.WriteFile(QStringLiteral("dropped.ini"), "[Param]\nq=Q\n");
  auto* bar = d.Get<QProgressBar>("SaveProgressBar");
  // Each turn the load gives the window: the bar as it stands, and the first
  // turn asks to open another file and to close.
  QStringList bar_states;
  std::size_t nodes_at_close = 99;
  // An interval of zero fires each time the load processes events.
  QTimer turns;
  turns.setInterval(0);
  connect(&turns, &QTimer::timeout, &d.form(), [&] {
    bar_states += QStringLiteral("%1 of %2").arg(bar->value()).arg(bar->maximum());
    // Only the first turn opens the dropped file and asks to close; later turns just record the
    // bar.
    if (bar_states.size() > 1) return;
    d.form().OpenFile(dropped);
    d.form().close();
    // 0: the new tree is not in place yet while the load is running.
    nodes_at_close = d.form().Tree().NodeCount();
  });
  turns.start();
  d.Load(bytes);
  turns.stop();
  // Busy while the file is read and checked, then counting the nodes.
  QVERIFY2(!bar_states.filter(QRegularExpression(QStringLiteral(" of 0$"))).isEmpty(),
           qPrintable(bar_states.join(", ")));
  QVERIFY2(bar_states.contains(QStringLiteral("256 of 1000")), qPrintable(bar_states.join(", ")));
  QCOMPARE(nodes_at_close, std::size_t{0});
  QVERIFY(bar->isHidden());
  QCOMPARE(d.form().Tree().NodeCount(), std::size_t{1000});
  QVERIFY(d.form().isVisible());
  // The dropped file waits for the load and the close for both.
  QTRY_COMPARE(d.form().Tree().NodeCount(), std::size_t{1});
  QTRY_VERIFY(!d.form().isVisible());
}

// Only a record edit that is still unsaved leads to the question. Selecting nodes, typing in the
// header alone, or saving after the change asks nothing. Cancel keeps the window and its nodes.
void FileCommandsTest::closeQuestion_data() {
  QTest::addColumn<TStep>("step");
  QTest::addColumn<bool>("answer");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<bool>("closed");
  const TStep nothing = [](TFormDriver&) {};
  const TStep load_and_select = [](TFormDriver& d) {
    d.Load(kFlatFile);
    d.Select({0});
    d.Select({1});
  };
  const TStep type_a_value = [](TFormDriver& d) {
    d.Load(kFlatFile);
    d.Select({0});
    d.Type("ValueEdit", "2");
  };
  const TStep save_after_change = [type_a_value](TFormDriver& d) {
    type_a_value(d);
    d.dialogs().save_names.push_back(d.PathOf("saved.ini"));
    d.form().SaveActionExecute();
  };
  QTest::newRow("fresh run") << nothing << false << false << true;
  QTest::newRow("load, select a node") << load_and_select << false << false << true;
  QTest::newRow("type the header only")
      << TStep([](TFormDriver& d) { d.Type("TitleEdit", "Другой"); }) << false << false << true;
  QTest::newRow("saved after a change") << save_after_change << false << false << true;
  QTest::newRow("type a value, OK") << type_a_value << true << true << true;
  QTest::newRow("type a value, Cancel") << type_a_value << false << true << false;
}

void FileCommandsTest::closeQuestion() {
  QFETCH(TStep, step);
  QFETCH(bool, answer);
  QFETCH(bool, asked);
  QFETCH(bool, closed);
  TFormDriver d;
  QVERIFY(d.ShowActive());
  step(d);
  const std::size_t nodes = d.form().Tree().NodeCount();
  d.dialogs().close_answers = {answer};
  // Button2 closes the window.
  QTest::mouseClick(d.Get<QPushButton>("Button2"), Qt::LeftButton);
  QCOMPARE(d.dialogs().close_questions, asked ? 1 : 0);
  QCOMPARE(!d.form().isVisible(), closed);
  // A close empties the tree; a cancelled one keeps every node.
  QCOMPARE(d.form().Tree().NodeCount(), closed ? 0 : nodes);
}

void FileCommandsTest::cancelledCloseAsksAgain() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  // After N2 the tree holds one node and counts as modified.
  d.RunMenuItem("N2");
  // The answers are used in order: two cancels make close() return false, and the third answer
  // lets it close, after three questions.
  d.dialogs().close_answers = {false, false, true};
  QVERIFY(!d.form().close());
  QVERIFY(!d.form().close());
  QCOMPARE(d.form().Tree().NodeCount(), std::size_t{1});
  QVERIFY(d.form().Modified());
  QVERIFY(d.form().close());
  QCOMPARE(d.dialogs().close_questions, 3);
  QVERIFY(d.form().Tree().Empty());
}

// The close box and the keyboard shortcut leave the focus in the list editor:
// the lines typed there count as a change all the same.
void FileCommandsTest::closeBoxWithLinesStillInTheMemo_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("answer");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<bool>("closed");
  QTest::newRow("typed, Cancel") << "три" << false << true << false;
  QTest::newRow("typed, OK") << "три" << true << true << true;
  QTest::newRow("nothing typed") << "" << false << false << true;
}

void FileCommandsTest::closeBoxWithLinesStillInTheMemo() {
  QFETCH(QString, typed);
  QFETCH(bool, answer);
  QFETCH(bool, asked);
  QFETCH(bool, closed);
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.PickVersion(qf::kVersionQF7B);
  d.Load(kGroupFile);
  d.TreeView()->expandAll();
  d.Click({0, 1});
  // L, the list record at {0,1}, is shown on ListTabSheet, where the typed text stays in the memo
  // with the focus.
  d.Get<QTabWidget>("PageControl")->setCurrentWidget(d.Get<QWidget>("ListTabSheet"));
  auto* memo = d.Get<QPlainTextEdit>("ListMemo");
  memo->setFocus();
  memo->moveCursor(QTextCursor::End);
  KeyClicks(memo, typed);
  d.dialogs().close_answers = {answer};
  QCOMPARE(d.form().close(), closed);
  QCOMPARE(d.dialogs().close_questions, asked ? 1 : 0);
  // On Cancel, the typed text has already become the last list entry in Cp1251, and the focus is
  // still in the memo.
  if (!closed) {
    QCOMPARE(d.Record({0, 1}).list->back(), Cp1251(typed));
    QVERIFY(memo->hasFocus());
  }
}

// The request before a logout releases the document; should the logout be
// called off, the window stays with an empty tree and shows it so.
void FileCommandsTest::allowedCloseLeavesTheEmptyPane() {
  TFormDriver d;
  QVERIFY(d.ShowActive());
  d.PickVersion(qf::kVersionQF7B);
  d.Load(kGroupFile);
  d.TreeView()->expandAll();
  d.Click({0, 1});
  d.Type("DimEdit", "шт");
  d.dialogs().close_answers = {true};
  // QueryClose agrees and empties the tree, yet the window stays and Modified stays set.
  QVERIFY(d.form().QueryClose());
  QVERIFY(d.form().isVisible());
  QVERIFY(d.form().Tree().Empty());
  QVERIFY(d.form().Modified());
  auto* pages = d.Get<QTabWidget>("PageControl");
  // The page control returns to the main tab, the list tab is hidden and every record field is
  // disabled.
  QCOMPARE(pages->currentWidget(), d.Get<QWidget>("MainTabSheet"));
  QVERIFY(!pages->isTabVisible(pages->indexOf(d.Get<QWidget>("ListTabSheet"))));
  for (const char* field :
       {"LocalNameEdit", "ParamNameEdit", "TypeComboBox", "EditComboBox", "DimEdit", "ValueEdit",
        "DefaultEdit", "MinimumEdit", "MaximumEdit", "ExtendedEdit"}) {
    QVERIFY2(!d.Get<QWidget>(field)->isEnabled(), field);
  }
}

void FileCommandsTest::fileDialogs_data() {
  QTest::addColumn<bool>("save");
  QTest::addColumn<QString>("title");
  QTest::newRow("open") << false << "Загрузка файла";
  QTest::newRow("save") << true << "Сохранение файла";
}

// These checks use the real dialogs, not scripted answers.
void FileCommandsTest::fileDialogs() {
  QFETCH(bool, save);
  QFETCH(QString, title);
  QTemporaryDir dir;
  const QString preset = dir.filePath("previous.ini");
  const auto dialog = save ? TQtDialogs::MakeSaveDialog(nullptr, preset)
                           : TQtDialogs::MakeOpenDialog(nullptr, preset);
  QCOMPARE(dialog->windowTitle(), title);
  QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
  QCOMPARE(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
  // Only the save dialog sets DontConfirmOverwrite.
  QCOMPARE(dialog->testOption(QFileDialog::DontConfirmOverwrite), save);
  QCOMPARE(dialog->nameFilters(), QStringList({"Файлы конфигурации (*.ini)", "Все файлы (*)"}));
  QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Файлы конфигурации (*.ini)"));
  QCOMPARE(dialog->defaultSuffix(), QStringLiteral("ini"));
  // The preset path is preselected.
  QCOMPARE(dialog->selectedFiles(), QStringList({preset}));
  // A name typed without an extension gets ".ini"; the file need not exist.
  dialog->selectFile(dir.filePath("typed"));
  QCOMPARE(dialog->selectedFiles(), QStringList({dir.filePath("typed.ini")}));
}

void FileCommandsTest::questions_data() {
  QTest::addColumn<bool>("close");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("buttons");
  QTest::addColumn<QString>("default_button");
  QTest::addColumn<QString>("escape_button");
  QTest::newRow("version") << false << "Версия файла другая, изменить?"
                           << QStringList({"&Yes", "&No"}) << "&Yes"
                           << "&No";
  QTest::newRow("close") << true << "Файл не сохранен! Закрыть?" << QStringList({"OK", "Cancel"})
                         << "OK"
                         << "Cancel";
}

void FileCommandsTest::questions() {
  QFETCH(bool, close);
  QFETCH(QString, text);
  QFETCH(QStringList, buttons);
  QFETCH(QString, default_button);
  QFETCH(QString, escape_button);
  const auto box =
      close ? TQtDialogs::MakeCloseQuestion(nullptr) : TQtDialogs::MakeVersionQuestion(nullptr);
  QCOMPARE(box->windowTitle(), QStringLiteral("Confirm"));
  QCOMPARE(box->icon(), QMessageBox::Question);
  QCOMPARE(box->text(), text);
  QStringList texts;
  for (QAbstractButton* button : box->buttons()) texts += button->text();
  // Both lists are sorted, so the order of the buttons in the box does not matter.
  texts.sort();
  buttons.sort();
  QCOMPARE(texts, buttons);
  QCOMPARE(box->defaultButton()->text(), default_button);
  QCOMPARE(box->escapeButton()->text(), escape_button);
  // The error box has its own title, unlike the questions' "Confirm", and a critical icon.
  const auto error = TQtDialogs::MakeErrorBox(nullptr, QStringLiteral("Сбой"));
  QCOMPARE(error->windowTitle(), QStringLiteral("Конфигуратор"));
  QCOMPARE(error->icon(), QMessageBox::Critical);
  QCOMPARE(error->text(), QStringLiteral("Сбой"));
}

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
