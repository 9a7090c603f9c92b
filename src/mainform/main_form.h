// The editor's one window: the document tree, the property pane, the header
// fields and the commands. Behaviour lives in the handlers, one for each event
// the window answers, named after the control and the event.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "mainform/dialogs.h"
#include "model/param_tree.h"
#include "model/system_version.h"
#include "paramfile/file_header.h"

namespace Ui {
class TMainForm;
}
class QAction;
class QLineEdit;
class QPushButton;
class TParamTreeModel;
class TTreePanel;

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
  bool StoreText(std::string qf::one_param::*field, QLineEdit* edit);
  void StoreChoice(std::int32_t qf::one_param::*field, int position);
  void SelectAfterRemoval(const qf::ParamNode* parent);
  qf::TreeState CurrentTreeState() const;
  void AddResetCommand();
  void AddFieldMarks();
  // The one way a command sets a value: true, and the document changed, only
  // when the record did not hold it.
  bool SetRecordValue(qf::ParamNode& node, const std::string& value);

  // Files.
  void ShowError(const QString& message);
  void LoadFile(const QString& path);
  void AskVersion(int yes_index);
  void ReportUnreadSections(const qf::IniFile& ini);
  void InstallDocument(qf::ParamTree tree, const QString& path, const qf::FileHeader& header);
  qf::FileHeader CurrentHeader() const;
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

  bool FSaving = false;
  bool FCloseAfterSave = false;
  QElapsedTimer FSavePace;
};
