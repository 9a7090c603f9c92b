// The window on a large file, on the offscreen platform: opening a generated
// file into the tree view and showing it, selecting nodes, saving, and deleting
// the root with its undo, each beside the core's own load of the same file.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

#include "ini/ini_file.h"
#include "mainform/dialogs.h"
#include "mainform/main_form.h"
#include "mainform/problem_list.h"
#include "mainform/undo_history.h"
#include "param_file_generator.h"
#include "paramfile/file_reader.h"
#include "paramfile/load_limits.h"
#include "paramfile/param_reader.h"

namespace {

// Always opens and saves the same names and answers "Yes" to the version
// question, so the file is read in the layout it was written in.
class BenchDialogs : public TDialogs {
 public:
  QString open_name;
  QString save_name;
  std::optional<QString> OpenFileName() override { return open_name; }
  std::optional<QString> SaveFileName(const QString&) override { return save_name; }
  std::optional<QString> CompareFileName() override { return std::nullopt; }
  bool AskVersionChange() override { return true; }
  bool AskCloseUnsaved() override { return true; }
  void ShowError(const QString& message) override {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::abort();
  }
  void ShowWarning(const QString&) override {}
};

struct SampleFile {
  std::string path;
  std::size_t bytes = 0;
  int version_index = 0;
};

QTemporaryDir& Scratch() {
  static QTemporaryDir dir;
  return dir;
}

// The sample is made in a child process: the generator's tree, made and
// released here, would leave the heap that the open then allocates from cut
// into pieces, which a user's editor never has (a million parameters opened
// a quarter slower after it).
void WriteInChild(qf::bench::ParamFileGenerator& generator, const std::string& path) {
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const std::string bytes = generator.Bytes();
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    out.close();
    ::_exit(out ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the sample file could not be written");
  }
}

const SampleFile& FileFor(const benchmark::State& state) {
  static std::map<std::pair<bool, std::int64_t>, SampleFile> files;
  const bool group = state.range(0) != 0;
  auto [it, added] = files.try_emplace({group, state.range(1)});
  if (added) {
    qf::bench::GeneratorOptions options;
    options.group_layout = group;
    options.params = static_cast<std::uint32_t>(state.range(1));
    options.seed = 7;
    qf::bench::ParamFileGenerator generator(options);
    it->second.path =
        Scratch()
            .filePath(QStringLiteral("sample-%1-%2.ini").arg(group).arg(state.range(1)))
            .toStdString();
    WriteInChild(generator, it->second.path);
    it->second.bytes = std::filesystem::file_size(it->second.path);
    it->second.version_index = generator.VersionIndex();
  }
  return it->second;
}

struct Window {
  BenchDialogs* dialogs;
  std::unique_ptr<TMainForm> form;
  QTreeView* tree_view;
};

Window ShownWindow() {
  auto dialogs = std::make_unique<BenchDialogs>();
  BenchDialogs* script = dialogs.get();
  auto form = TMainForm::Create(std::move(dialogs));
  form->show();
  QApplication::processEvents();
  auto* view = form->findChild<QTreeView*>(QStringLiteral("ParamTreeView"));
  return {script, std::move(form), view};
}

// Load and show: the view lays out and paints its first screen.
void OpenInWindow(Window& window, const SampleFile& file) {
  window.dialogs->open_name = QString::fromStdString(file.path);
  window.form->LoadActionExecute();
  window.tree_view->viewport()->repaint();
  QApplication::processEvents();
}

// Opened, and the problems of the whole document in, which a large document
// finds in slices after the tree is shown.
void OpenAndCheck(Window& window, const SampleFile& file) {
  OpenInWindow(window, file);
  const auto* problems = window.form->findChild<TProblemList*>();
  while (problems->Checking()) QApplication::processEvents();
}

void Report(benchmark::State& state, const SampleFile& file) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.bytes));
  state.counters["file_bytes"] = static_cast<double>(file.bytes);
}

// The core's whole load of the same file, from the disk: the yardstick.
void BM_CoreLoadFromDisk(benchmark::State& state) {
  const SampleFile& file = FileFor(state);
  for (auto _ : state) {
    const qf::IniFile ini =
        qf::IniFile::Parse(qf::ReadParamFile(file.path, qf::LoadLimits{}.max_file_size));
    qf::ParamTree tree = qf::LoadTree(ini, file.version_index);
    benchmark::DoNotOptimize(tree);
  }
  Report(state, file);
}

void BM_WindowOpen(benchmark::State& state) {
  const SampleFile& file = FileFor(state);
  Window window = ShownWindow();
  for (auto _ : state) OpenInWindow(window, file);
  Report(state, file);
}

// The same open, up to the problems of the whole document shown.
void BM_WindowOpenChecked(benchmark::State& state) {
  const SampleFile& file = FileFor(state);
  Window window = ShownWindow();
  for (auto _ : state) OpenAndCheck(window, file);
  Report(state, file);
}

// Selecting a node shows its record in the pane; the rows are spread over the
// top level of the tree.
void BM_WindowSelect(benchmark::State& state) {
  const SampleFile& file = FileFor(state);
  Window window = ShownWindow();
  OpenAndCheck(window, file);
  const QAbstractItemModel* model = window.tree_view->model();
  // The group layout has one root, Main: spread over its members instead.
  const QModelIndex parent = model->rowCount() == 1 ? model->index(0, 0) : QModelIndex();
  const int rows = model->rowCount(parent);
  int row = 0;
  for (auto _ : state) {
    row = (row + 7919) % rows;
    window.tree_view->selectionModel()->setCurrentIndex(model->index(row, 0, parent),
                                                        QItemSelectionModel::ClearAndSelect);
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations());
}

// One keystroke in the find field, up to the repainted tree: "насос" typed a
// letter at a time and cleared again, so that the wide first letter, the
// narrow later ones and the clearing all count.
void BM_WindowFindKeystroke(benchmark::State& state) {
  const SampleFile& file = FileFor(state);
  Window window = ShownWindow();
  OpenAndCheck(window, file);
  auto* find = window.form->findChild<QLineEdit*>(QStringLiteral("FindEdit"));
  const QString typed = QStringLiteral("насос");
  qsizetype length = 0;
  for (auto _ : state) {
    length = (length + 1) % (typed.size() + 1);
    find->setText(typed.left(length));
    window.tree_view->viewport()->repaint();
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations());
}

// The toggle "only changed" on and off, up to the repainted tree.
void BM_WindowOnlyChangedToggle(benchmark::State& state) {
  const SampleFile& file = FileFor(state);
  Window window = ShownWindow();
  OpenAndCheck(window, file);
  auto* toggle = window.form->findChild<QCheckBox*>(QStringLiteral("OnlyChangedCheckBox"));
  for (auto _ : state) {
    toggle->toggle();
    window.tree_view->viewport()->repaint();
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations());
}

// The problems of the whole document, as after a load or a change of the
// tree's shape, up to the repainted list.
void BM_WindowProblemsOfTheDocument(benchmark::State& state) {
  const SampleFile& file = FileFor(state);
  Window window = ShownWindow();
  OpenAndCheck(window, file);
  auto* problems = window.form->findChild<TProblemList*>();
  for (auto _ : state) {
    problems->CheckAll();
    QApplication::processEvents();
  }
  state.counters["problems"] = problems->rowCount();
}

// One edit of a value in the pane with its problems and marks updated: the
// value goes out of and back into its type in turn.
void BM_WindowEditWithProblems(benchmark::State& state) {
  const SampleFile& file = FileFor(state);
  Window window = ShownWindow();
  OpenAndCheck(window, file);
  const QAbstractItemModel* model = window.tree_view->model();
  // The first parameter in tree order.
  QModelIndex row = model->index(0, 0);
  while (model->hasChildren(row)) row = model->index(0, 0, row);
  window.tree_view->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
  auto* value = window.form->findChild<QLineEdit*>(QStringLiteral("ValueEdit"));
  const QString original = value->text();
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    value->setText(odd ? QStringLiteral("x") : original);
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations());
}

// "Добавить параметр" in a group of the tree with the problems updated, up to
// the repainted tree; the undo that takes it out again is not counted.
void BM_WindowAddWithProblems(benchmark::State& state) {
  const SampleFile& file = FileFor(state);
  Window window = ShownWindow();
  OpenAndCheck(window, file);
  const QAbstractItemModel* model = window.tree_view->model();
  QModelIndex group = model->index(0, 0);
  if (!model->hasChildren(group)) {
    state.SkipWithError("the file has no groups");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    window.tree_view->selectionModel()->setCurrentIndex(group, QItemSelectionModel::ClearAndSelect);
    QApplication::processEvents();
    state.ResumeTiming();
    window.form->AddParamActionExecute();
    window.tree_view->viewport()->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    window.form->History().Undo();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_WindowSave(benchmark::State& state) {
  const SampleFile& file = FileFor(state);
  Window window = ShownWindow();
  OpenAndCheck(window, file);
  window.dialogs->save_name = QString::fromStdString(file.path + ".saved");
  for (auto _ : state) window.form->SaveActionExecute();
  Report(state, file);
}

// "Удалить" on the root of a group file, its members shown: the whole tree
// goes into the undo history, and the undo puts the same nodes back and shows
// the root.
void SelectRoot(Window& window) {
  const QModelIndex root = window.tree_view->model()->index(0, 0);
  window.tree_view->expand(root);
  window.tree_view->selectionModel()->setCurrentIndex(root, QItemSelectionModel::ClearAndSelect);
  window.tree_view->viewport()->repaint();
  QApplication::processEvents();
}

void BM_WindowDeleteRoot(benchmark::State& state) {
  const SampleFile& file = FileFor(state);
  Window window = ShownWindow();
  OpenAndCheck(window, file);
  for (auto _ : state) {
    state.PauseTiming();
    SelectRoot(window);
    state.ResumeTiming();
    window.form->DeleteActionExecute();
    window.tree_view->viewport()->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    window.form->History().Undo();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  Report(state, file);
}

void BM_WindowUndoDeleteRoot(benchmark::State& state) {
  const SampleFile& file = FileFor(state);
  Window window = ShownWindow();
  OpenAndCheck(window, file);
  for (auto _ : state) {
    state.PauseTiming();
    SelectRoot(window);
    window.form->DeleteActionExecute();
    QApplication::processEvents();
    state.ResumeTiming();
    window.form->History().Undo();
    window.tree_view->viewport()->repaint();
    QApplication::processEvents();
  }
  Report(state, file);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"group", "params"})
      ->ArgsProduct({{0, 1}, {10'000, 100'000}})
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_CoreLoadFromDisk)->Apply(Sizes);
BENCHMARK(BM_WindowOpen)->Apply(Sizes);
BENCHMARK(BM_WindowOpenChecked)->Apply(Sizes);
// Opened once in a fresh window, as a user does, each size in a process of its
// own (--benchmark_filter='WindowOpenOnce/group:0/params:1000000'): the pages
// the open touches are all new, as they are for a user.
BENCHMARK(BM_WindowOpen)
    ->Name("BM_WindowOpenOnce")
    ->ArgNames({"group", "params"})
    ->ArgsProduct({{0, 1}, {100'000, 1'000'000}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSelect)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFindKeystroke)->Apply(Sizes);
BENCHMARK(BM_WindowOnlyChangedToggle)->Apply(Sizes);
BENCHMARK(BM_WindowProblemsOfTheDocument)->Apply(Sizes);
BENCHMARK(BM_WindowEditWithProblems)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowAddWithProblems)
    ->ArgNames({"group", "params"})
    ->Args({1, 100'000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSave)->Apply(Sizes);
BENCHMARK(BM_WindowDeleteRoot)
    ->ArgNames({"group", "params"})
    ->Args({1, 100'000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowUndoDeleteRoot)
    ->ArgNames({"group", "params"})
    ->Args({1, 100'000})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The offscreen platform warns about window-manager hints it cannot pass on.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && !message.contains(QStringLiteral("propagateSizeHints"))) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  }
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietHandler);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
