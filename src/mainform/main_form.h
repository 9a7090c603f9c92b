// The editor's one window: the document tree, the property pane, the header
// fields and the commands. Behaviour lives in the handlers, one for each event
// the window answers, named after the control and the event.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "mainform/dialogs.h"
#include "mainform/load_progress.h"
#include "model/param_tree.h"
#include "model/system_version.h"
#include "paramfile/file_header.h"

namespace Ui {
class TMainForm;
}
class QAction;
class QKeySequence;
class QLineEdit;
class QPushButton;
class TComparePanel;
class TParamTreeModel;
class TTreePanel;
class TUndoHistory;

class TMainForm : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and raises its creation event.
  static std::unique_ptr<TMainForm> Create(std::unique_ptr<TDialogs> dialogs);
  ~TMainForm() override;

  const qf::ParamTree& Tree() const;
  bool Modified() const { return FModified; }
  const QString& FileName() const { return FFileName; }
  std::int32_t FileVersion() const { return FFileVersion; }
  const qf::one_param* ListParam() const { return FListParam; }
  qf::ParamNode* SelectedNode() const;
  qf::one_param* SelectedRecord() const;
  int VersionIndex() const;

  // The request to close, also asked when the session ends: true when the
  // window may close, in which case the document has been released.
  bool QueryClose();

  // Opens the file as "Открыть" does once the file is chosen: the version
  // question and every error included.
  void OpenFile(const QString& path);

  // Changes the values of one record as one step of the undo history; nothing
  // when the record stays as it is. Consecutive changes with the same merge
  // key (not -1) on the same node are one step. True when the record changed.
  bool ChangeRecord(qf::ParamNode* node, const QString& step_name,
                    const std::function<void(qf::one_param&)>& change, int merge_key = -1);
  TUndoHistory& History() const { return *FHistory; }
  // How long a load runs before it shows its progress.
  void SetLoadProgressDelay(qint64 ms) { FLoadProgressDelay = ms; }

  // What the steps of the undo history do to the window.
  void ShowStepNode(qf::ParamNode* node);
  void RecordChanged(const qf::ParamNode* node);
  qf::ParamNode* AddNode(qf::ParamNode* parent, std::unique_ptr<qf::one_param> record);
  std::unique_ptr<qf::ParamNode> TakeNode(qf::ParamNode* node);
  void PutNode(qf::ParamNode* parent, std::size_t row, std::unique_ptr<qf::ParamNode> subtree);
  void ShowAfterRemoval(const qf::ParamNode* parent);
  void SelectVersion(int index);
  void ShowHeaderText(QLineEdit* edit, const QString& text);
  // The header as a save would write it.
  qf::FileHeader CurrentHeader() const;

 public slots:
  void FormCreate();
  void FormCloseQuery(bool& CanClose);
  void VersionComboBoxChange();

  void ParamTreeViewChange(qf::ParamNode* node);
  void ParamTreeViewEdited(qf::ParamNode* node, const QString& text);
  void LocalNameEditChange();
  void ParamNameEditChange();
  void TypeComboBoxChange();
  void EditComboBoxChange();
  void DimEditChange();
  void DefaultEditChange();
  void ValueEditChange();
  void MinimumEditChange();
  void MaximumEditChange();
  void ExtendedEditChange();
  void ListMemoEnter();
  void ListMemoExit();

  void AddGroupActionUpdate();
  void AddGroupActionExecute();
  void AddParamActionUpdate();
  void AddParamActionExecute();
  void DeleteActionUpdate();
  void DeleteActionExecute();
  void ResetActionUpdate();
  void ResetActionExecute();

  void CloseActionExecute();
  void LoadActionExecute();
  void SaveActionExecute();

  void UndoActionUpdate();
  void UndoActionExecute();
  void RedoActionUpdate();
  void RedoActionExecute();

  void CompareActionUpdate();
  void CompareActionExecute();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit TMainForm(std::unique_ptr<TDialogs> dialogs);

  // Construction.
  void BuildControls();
  void ConnectControls();
  void ConnectEdits();
  void ConnectTree();
  void ConnectCommands();
  void LinkButton(QPushButton* button, QAction* action);
  void LinkMenuItem(QAction* item, QAction* action, void (TMainForm::*update)());
  void ConnectUndo();
  void ConnectShortcuts();
  void BindShortcut(const QKeySequence& keys, QWidget* scope, QAction* action,
                    void (TMainForm::*update)());

  // Undo history.
  void RefreshModified();
  void ResetUndoBase();
  void HeaderEditChange(QLineEdit* edit, QString& shown, int merge_key, const QString& name);
  void VersionPicked();
  void StoreCapturedListItems();
  qf::ParamNode* NodeOfRecord(const qf::one_param* record) const;

  // Property pane.
  void ClearParamPage();
  void ShowEmptyPane();
  void ShowRecord(const qf::one_param& record);
  void ShowGroup();
  void ShowParameter(const qf::one_param& record);
  void SetListTabVisible(bool visible);
  void ShowListItems(const qf::one_param& record);
  void StoreListItems(qf::one_param& record);
  // True when the record took a value it did not hold.
  bool StoreText(qf::RecordText qf::one_param::*field, QLineEdit* edit, const QString& step_name,
                 int merge_key);
  void StoreChoice(std::int32_t qf::one_param::*field, int position, const QString& step_name,
                   int merge_key);
  void SelectAfterRemoval(const qf::ParamNode* parent);
  qf::TreeState CurrentTreeState() const;
  void AddResetCommand();
  void AddCompareCommand();
  void AddFieldMarks();

  // Files.
  void ShowError(const QString& message);
  void LoadFile(const QString& path);
  void AskVersion(int yes_index);
  void ReportUnreadSections(const qf::IniFile& ini);
  void CloseIfAskedMeanwhile();
  void AcceptFileDrops();
  void ShowFileInCaption();
  void InstallDocument(qf::ParamTree tree, const QString& path, const qf::FileHeader& header);
  std::string BuildSaveBytes();
  void SaveProgress(std::size_t position);

  std::unique_ptr<Ui::TMainForm> ui;
  std::unique_ptr<TDialogs> FDialogs;
  TParamTreeModel* FTreeModel = nullptr;
  TTreePanel* FTreePanel = nullptr;
  QAction* FResetAction = nullptr;

  qf::one_param* FListParam = nullptr;
  QString FFileName;
  std::int32_t FFileVersion = 0;
  bool FModified = false;

  TUndoHistory* FHistory = nullptr;
  QAction* FUndoAction = nullptr;
  QAction* FRedoAction = nullptr;
  QAction* FCompareAction = nullptr;
  TComparePanel* FComparePanel = nullptr;
  // The texts and the model as the last step left them: what a change
  // of the header or of the model is a change from.
  QString FUndoTitle;
  QString FUndoDataFileName;
  int FUndoVersion = -1;
  QString FCaption;

  bool FSaving = false;
  bool FLoading = false;
  qint64 FLoadProgressDelay = TLoadProgress::kShowAfterMs;
  // Set by a close asked for during a save or a load, which comes after it.
  bool FCloseAfterSave = false;
  QElapsedTimer FSavePace;
};
