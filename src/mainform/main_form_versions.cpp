// The selected model of the target system and the controls that follow it.
#include "mainform/main_form.h"
#include "model/system_version.h"
#include "ui_main_form.h"

void TMainForm::VersionComboBoxChange() {
  ui->FileNameEdit->setEnabled(false);
  const int remembered = ui->EditComboBox->currentIndex();
  ui->EditComboBox->clear();
  ui->EditComboBox->addItems({QStringLiteral("Нет"), QStringLiteral("Да")});
  const int version = VersionIndex();
  if (qf::FileNameEnabled(version)) ui->FileNameEdit->setEnabled(true);
  for (int level = 2; level < qf::EditLevelCount(version); ++level) {
    ui->EditComboBox->addItem(QString::number(level));
  }
  // A level the new list lacks shows as no selection; the record keeps its level.
  ui->EditComboBox->setCurrentIndex(remembered);
  ParamTreeViewChange(nullptr);
}
