// Opening and saving the parameter file. The reading and writing are the
// core's; the window chooses the file, asks, and installs the result.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <functional>
#include <new>
#include <optional>
#include <utility>

#include "mainform/cp1251_text.h"
#include "mainform/file_drop.h"
#include "mainform/load_progress.h"
#include "mainform/main_form.h"
#include "mainform/param_tree_model.h"
#include "mainform/undo_history.h"
#include "mainform/wait_cursor.h"
#include "paramfile/display_path.h"
#include "paramfile/file_error.h"
#include "paramfile/file_reader.h"
#include "paramfile/load_limits.h"
#include "paramfile/param_reader.h"
#include "paramfile/param_writer.h"
#include "paramfile/safe_file_writer.h"
#include "paramfile/unreached_sections.h"
#include "paramfile/version_decision.h"
#include "ui_main_form.h"

namespace {

// How often a save lets the window repaint and the bar move.
constexpr qint64 kSavePaceMs = 50;
// How often a file dropped during a save or a load asks again.
constexpr int kBusyRetryMs = 100;

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString Message(const std::exception& error) {
  return QString::fromLocal8Bit(error.what());
}

// A file within the limits can still ask for more memory than the machine has
// left; the message names the file as every other load error does.
QString OutOfMemoryMessage(const QString& path) {
  return QString::fromStdString("Unable to load " + qf::DisplayPath(LocalPath(path)) +
                                ": out of memory");
}

// Runs its action however the scope ends.
class TScopeExit {
 public:
  explicit TScopeExit(std::function<void()> action) : action_(std::move(action)) {}
  ~TScopeExit() { action_(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

 private:
  std::function<void()> action_;
};

}  // namespace

void TMainForm::ShowError(const QString& message) {
  FDialogs->ShowError(message);
}

void TMainForm::LoadActionExecute() {
  const std::optional<QString> chosen = FDialogs->OpenFileName();
  if (!chosen) return;
  LoadFile(*chosen);
}

void TMainForm::OpenFile(const QString& path) {
  // A file dropped while a save or a load repaints the window waits its turn:
  // the tree must not change under them.
  if (FSaving || FLoading) {
    QTimer::singleShot(kBusyRetryMs, this, [this, path] { OpenFile(path); });
    return;
  }
  LoadFile(path);
}

// A file dropped anywhere on the window opens as if chosen in "Открыть".
void TMainForm::AcceptFileDrops() {
  setAcceptDrops(true);
  // Opened once the drop is over, so that the drag's source is not kept
  // waiting through the version question or an error.
  auto* drop = new TFileDrop(
      [this](const QString& path) {
        QMetaObject::invokeMethod(
            this, [this, path] { OpenFile(path); }, Qt::QueuedConnection);
      },
      this);
  installEventFilter(drop);
  for (QWidget* child : findChildren<QWidget*>()) {
    if (child->acceptDrops()) child->installEventFilter(drop);
  }
}

// The file is read and checked in full before anything of the window changes:
// a file that cannot be read, or that would pass the load limits in a layout
// the question could choose, leaves the document as it was.
void TMainForm::LoadFile(const QString& path) {
  std::optional<qf::IniFile> ini;
  std::optional<qf::VersionDecision> decision;
  std::optional<QString> failure;
  {
    const TWaitCursor wait;
    FLoading = true;
    const TScopeExit restore([this] { FLoading = false; });
    // Between the stages of a long read the window gets a turn to repaint.
    TLoadProgress reading(ui->SaveProgressBar, FLoadProgressDelay);
    reading.Begin();
    try {
      ini = qf::IniFile::Parse(qf::ReadParamFile(LocalPath(path), qf::LoadLimits{}.max_file_size));
      reading.Pause();
      decision = qf::DecideVersion(VersionIndex(), qf::ReadSystemCode(*ini));
      qf::CheckLoadLimits(*ini, qf::UsesGroupLayout(VersionIndex()));
      reading.Pause();
      if (decision->ask) qf::CheckLoadLimits(*ini, qf::UsesGroupLayout(decision->yes_index));
    } catch (const qf::FileError& error) {
      failure = Message(error);
    } catch (const qf::LoadError& error) {
      failure = Message(error);
    } catch (const std::bad_alloc&) {
      ini.reset();
      failure = OutOfMemoryMessage(path);
    }
  }
  if (failure) {
    ShowError(*failure);
    CloseIfAskedMeanwhile();
    return;
  }
  if (decision->ask) AskVersion(decision->yes_index);
  std::optional<qf::ParamTree> tree;
  {
    const TWaitCursor wait;
    FLoading = true;
    const TScopeExit restore([this] { FLoading = false; });
    try {
      TLoadProgress progress(ui->SaveProgressBar, FLoadProgressDelay);
      tree = qf::LoadTree(
          *ini, VersionIndex(), {},
          [&progress](std::size_t made, std::size_t total) { progress.Step(made, total); });
    } catch (const std::bad_alloc&) {
      ShowError(OutOfMemoryMessage(path));
      CloseIfAskedMeanwhile();
      return;
    }
    InstallDocument(std::move(*tree), path, qf::ReadHeader(*ini));
  }
  ReportUnreadSections(*ini);
  CloseIfAskedMeanwhile();
}

// A close asked for while the window repainted during a save or a load.
void TMainForm::CloseIfAskedMeanwhile() {
  if (!FCloseAfterSave) return;
  FCloseAfterSave = false;
  QMetaObject::invokeMethod(
      this, [this] { close(); }, Qt::QueuedConnection);
}

// A save writes only what the tree holds: sections the layout of the selected
// version did not read would be gone from the file without a word.
void TMainForm::ReportUnreadSections(const qf::IniFile& ini) {
  const std::size_t unread =
      qf::UnreachedSections(ini, Tree(), qf::UsesGroupLayout(VersionIndex())).size();
  if (unread == 0) return;
  FDialogs->ShowWarning(QStringLiteral("Разделов параметров, не прочитанных в выбранной версии: "
                                       "%1. При сохранении в этой версии они будут потеряны!")
                            .arg(unread));
}

void TMainForm::AskVersion(int yes_index) {
  if (!FDialogs->AskVersionChange()) return;
  ui->VersionComboBox->setCurrentIndex(yes_index);
  VersionComboBoxChange();
}

// The old tree is released as the new one takes its place; the pane starts
// empty, as after any emptying of the tree, and no node is selected.
void TMainForm::InstallDocument(qf::ParamTree tree, const QString& path,
                                const qf::FileHeader& header) {
  FTreeModel->Replace(std::move(tree), FListParam);
  ShowEmptyPane();
  ClearParamPage();
  FFileName = path;
  ui->FileNameEdit->setText(qf::FromCp1251(header.file_name));
  ui->TitleEdit->setText(qf::FromCp1251(header.caption));
  FFileVersion = header.version;
  FHistory->Clear();
  ResetUndoBase();
  ShowFileInCaption();
}

// Once a file is loaded or saved, the caption names it and marks unsaved
// changes.
void TMainForm::ShowFileInCaption() {
  setWindowTitle(QStringLiteral("%1 — %2[*]").arg(FCaption, QFileInfo(FFileName).fileName()));
  setWindowModified(FModified);
}

qf::FileHeader TMainForm::CurrentHeader() const {
  qf::FileHeader header;
  // The validators keep both fields within Windows-1251.
  header.file_name = qf::ToCp1251(ui->FileNameEdit->text()).value_or(std::string());
  header.caption = qf::ToCp1251(ui->TitleEdit->text()).value_or(std::string());
  header.version = FFileVersion;
  return header;
}

void TMainForm::SaveActionExecute() {
  const std::optional<QString> chosen = FDialogs->SaveFileName(FFileName);
  if (!chosen) return;
  std::optional<QString> failure;
  {
    const TWaitCursor wait;
    FSaving = true;
    const TScopeExit restore([this] {
      FSaving = false;
      ui->SaveProgressBar->setVisible(false);
    });
    FFileName = *chosen;
    ui->SaveProgressBar->setMaximum(static_cast<int>(Tree().NodeCount()));
    ui->SaveProgressBar->setValue(0);
    ui->SaveProgressBar->setVisible(true);
    try {
      qf::SafeWriteFile(LocalPath(FFileName), BuildSaveBytes());
      FHistory->MarkSaved();
      ShowFileInCaption();
    } catch (const qf::FileError& error) {
      failure = Message(error);
    } catch (...) {
      // The failure is shown by the application; a close put off until the
      // save was over is not carried to some later save.
      FCloseAfterSave = false;
      throw;
    }
  }
  if (failure) ShowError(*failure);
  CloseIfAskedMeanwhile();
}

std::string TMainForm::BuildSaveBytes() {
  FSavePace.invalidate();
  return qf::SaveBytes(CurrentHeader(), Tree(), VersionIndex(),
                       [this](std::size_t position, std::size_t) { SaveProgress(position); });
}

// User input waits until the save is over, so the file reflects one tree; the
// window still repaints, and a request to close is put off (FormCloseQuery).
void TMainForm::SaveProgress(std::size_t position) {
  if (FSavePace.isValid() && !FSavePace.hasExpired(kSavePaceMs)) return;
  FSavePace.start();
  ui->SaveProgressBar->setValue(static_cast<int>(position));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
