// The property pane: shows the selected record and writes every change of its
// fields straight back into it.
#include <QSignalBlocker>

#include "mainform/cp1251_text.h"
#include "mainform/main_form.h"
#include "mainform/param_tree_model.h"
#include "mainform/undo_merge_keys.h"
#include "mainform/undo_record_step.h"
#include "ui_main_form.h"

namespace {

const QString kGroupTypeText = QStringLiteral("Группа");

}  // namespace

void TMainForm::ParamTreeViewChange(qf::ParamNode* node) {
  // Lines typed for the captured record reach it before the memo is refilled,
  // whichever of the click and the loss of focus is reported first.
  if (FListParam && ui->ListMemo->hasFocus()) {
    StoreListItems(*FListParam);
    FListParam = nullptr;
  }
  if (Tree().Empty()) {
    ShowEmptyPane();
    return;
  }
  ui->PageControl->setCurrentWidget(ui->ParamTabSheet);
  if (!node || !node->Record()) return;
  ShowRecord(*node->Record());
}

// Nothing of a released document stays on show: no value, no type, no level.
void TMainForm::ClearParamPage() {
  for (QLineEdit* edit : {ui->LocalNameEdit, ui->ParamNameEdit, ui->DimEdit, ui->ValueEdit,
                          ui->DefaultEdit, ui->MinimumEdit, ui->MaximumEdit, ui->ExtendedEdit}) {
    edit->clear();
  }
  ui->TypeComboBox->setEditable(false);
  ui->TypeComboBox->setCurrentIndex(-1);
  ui->EditComboBox->setCurrentIndex(-1);
  ui->ListMemo->SetItems({});
}

void TMainForm::ShowEmptyPane() {
  ui->PageControl->setCurrentWidget(ui->MainTabSheet);
  QWidget* const fields[] = {
      ui->LocalNameEdit, ui->ParamNameEdit, ui->TypeComboBox, ui->EditComboBox, ui->DimEdit,
      ui->ValueEdit,     ui->DefaultEdit,   ui->MinimumEdit,  ui->MaximumEdit,  ui->ExtendedEdit};
  for (QWidget* field : fields) field->setEnabled(false);
  SetListTabVisible(false);
}

// Setting a text raises the field's change event, whose write-back then finds
// the value already held and changes nothing.
void TMainForm::ShowRecord(const qf::one_param& record) {
  ui->LocalNameEdit->setEnabled(true);
  ui->ParamNameEdit->setEnabled(true);
  ui->EditComboBox->setEnabled(true);
  ui->LocalNameEdit->setText(qf::FromCp1251(record.local_name));
  ui->ParamNameEdit->setText(qf::FromCp1251(record.param_name));
  ui->EditComboBox->setCurrentIndex(record.edit);
  if (record.IsGroup()) {
    ShowGroup();
  } else {
    ShowParameter(record);
  }
}

void TMainForm::ShowGroup() {
  ui->TypeComboBox->setCurrentIndex(0);
  ui->TypeComboBox->setEnabled(false);
  // "Группа" is no type, so it is shown as the text of an edit field.
  ui->TypeComboBox->setEditable(true);
  ui->TypeComboBox->setEditText(kGroupTypeText);
  for (QLineEdit* edit : {ui->DimEdit, ui->DefaultEdit, ui->ValueEdit, ui->MinimumEdit,
                          ui->MaximumEdit, ui->ExtendedEdit}) {
    edit->setText(QString());
    edit->setEnabled(false);
  }
  SetListTabVisible(false);
}

void TMainForm::ShowParameter(const qf::one_param& record) {
  ui->TypeComboBox->setEditable(false);
  // A code that no item stands for leaves no item selected; the record keeps it.
  ui->TypeComboBox->setCurrentIndex(record.type);
  ui->TypeComboBox->setEnabled(true);
  const std::pair<QLineEdit*, const qf::RecordText*> fields[] = {
      {ui->DimEdit, &record.dim},     {ui->DefaultEdit, &record.default_value},
      {ui->ValueEdit, &record.value}, {ui->MinimumEdit, &record.min},
      {ui->MaximumEdit, &record.max}, {ui->ExtendedEdit, &record.index},
  };
  for (const auto& [edit, text] : fields) {
    edit->setText(qf::FromCp1251(*text));
    edit->setEnabled(true);
  }
  if (record.type == qf::ptList) {
    SetListTabVisible(true);
    ShowListItems(record);
  } else {
    SetListTabVisible(false);
  }
}

void TMainForm::SetListTabVisible(bool visible) {
  ui->PageControl->setTabVisible(ui->PageControl->indexOf(ui->ListTabSheet), visible);
}

void TMainForm::ShowListItems(const qf::one_param& record) {
  QStringList items;
  if (record.list) {
    for (const std::string& item : *record.list) items += qf::FromCp1251(item);
  }
  ui->ListMemo->SetItems(items);
}

// Only lines the user has edited are stored, and only when they differ from
// the items held.
void TMainForm::StoreListItems(qf::one_param& record) {
  if (!ui->ListMemo->document()->isModified()) return;
  qf::ParamList items;
  for (const QString& line : ui->ListMemo->Items()) {
    std::optional<std::string> bytes = qf::ToCp1251(line);
    if (!bytes) {
      // The memo refuses such input; should any get through, show what is stored.
      ShowListItems(record);
      return;
    }
    items.push_back(std::move(*bytes));
  }
  ui->ListMemo->document()->setModified(false);
  ChangeRecord(
      NodeOfRecord(&record), QStringLiteral("Список"),
      [&items](qf::one_param& values) {
        if (!values.list) values.list = std::make_unique<qf::ParamList>();
        *values.list = std::move(items);
      },
      TRecordStep::kNoMerge);
}

bool TMainForm::StoreText(qf::RecordText qf::one_param::*field, QLineEdit* edit,
                          const QString& step_name, int merge_key) {
  qf::one_param* record = SelectedRecord();
  if (!record) return false;
  std::optional<std::string> bytes = qf::ToCp1251(edit->text());
  // No file gives a value a line feed, so one here came past the validator.
  if (!bytes || bytes->find('\n') != std::string::npos) {
    // The validator refuses such input; should any get through, show what is stored.
    const QSignalBlocker blocker(edit);
    edit->setText(qf::FromCp1251(record->*field));
    return false;
  }
  // Showing a record sets texts it already holds; those cost no copy.
  if (record->*field == *bytes) return false;
  return ChangeRecord(
      SelectedNode(), step_name, [&](qf::one_param& values) { values.*field = *bytes; }, merge_key);
}

void TMainForm::StoreChoice(std::int32_t qf::one_param::*field, int position,
                            const QString& step_name, int merge_key) {
  ChangeRecord(
      SelectedNode(), step_name, [&](qf::one_param& values) { values.*field = position; },
      merge_key);
}

void TMainForm::LocalNameEditChange() {
  StoreText(&qf::one_param::local_name, ui->LocalNameEdit, QStringLiteral("Внутренее имя"),
            kMergeLocalName);
}

void TMainForm::ParamNameEditChange() {
  // The node shows the display name while it is typed.
  StoreText(&qf::one_param::param_name, ui->ParamNameEdit, QStringLiteral("Параметр"),
            kMergeParamName);
}

void TMainForm::DimEditChange() {
  StoreText(&qf::one_param::dim, ui->DimEdit, QStringLiteral("Размерность"), kMergeDim);
}

void TMainForm::DefaultEditChange() {
  StoreText(&qf::one_param::default_value, ui->DefaultEdit, QStringLiteral("Значение(умолч)"),
            kMergeDefault);
}

void TMainForm::ValueEditChange() {
  StoreText(&qf::one_param::value, ui->ValueEdit, QStringLiteral("Текущее значение"), kMergeValue);
}

void TMainForm::MinimumEditChange() {
  StoreText(&qf::one_param::min, ui->MinimumEdit, QStringLiteral("Минимум"), kMergeMinimum);
}

void TMainForm::MaximumEditChange() {
  StoreText(&qf::one_param::max, ui->MaximumEdit, QStringLiteral("Максимум"), kMergeMaximum);
}

void TMainForm::ExtendedEditChange() {
  StoreText(&qf::one_param::index, ui->ExtendedEdit, QStringLiteral("Доп. параметр"),
            kMergeExtended);
}

void TMainForm::TypeComboBoxChange() {
  const qf::one_param* record = SelectedRecord();
  if (!record) return;
  const int position = ui->TypeComboBox->currentIndex();
  // The list stays with the record whatever its type; the page follows, with
  // the items of this record (none when it has no list), never those of the
  // list shown before.
  SetListTabVisible(position == qf::ptList);
  if (position == qf::ptList) ShowListItems(*record);
  StoreChoice(&qf::one_param::type, position, QStringLiteral("Тип"), kMergeType);
}

void TMainForm::EditComboBoxChange() {
  StoreChoice(&qf::one_param::edit, ui->EditComboBox->currentIndex(),
              QStringLiteral("Редактирование"), kMergeEdit);
}

void TMainForm::ParamTreeViewEdited(qf::ParamNode* node, const QString& text) {
  qf::one_param* record = node ? node->Record() : nullptr;
  if (!record) return;
  std::optional<std::string> bytes = qf::ToCp1251(text);
  if (!bytes || bytes->find('\n') != std::string::npos) return;
  const bool renamed = ChangeRecord(
      node, QStringLiteral("Параметр"),
      [&](qf::one_param& values) { values.param_name = std::move(*bytes); }, TRecordStep::kNoMerge);
  if (renamed && node == SelectedNode()) ui->ParamNameEdit->setText(text);
}

void TMainForm::ListMemoEnter() {
  FListParam = SelectedRecord();
}

void TMainForm::ListMemoExit() {
  if (!SelectedNode() || !FListParam) return;
  StoreListItems(*FListParam);
}
