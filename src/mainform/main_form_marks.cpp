// The marks of the pane's fields whose text breaks its rule, following the
// selected node and the problems of the document.
#include <QItemSelectionModel>

#include "check/finding_list.h"
#include "mainform/field_marks.h"
#include "mainform/main_form.h"
#include "mainform/tree_panel.h"
#include "paramfile/file_keys.h"
#include "ui_main_form.h"

void TMainForm::AddFieldMarks() {
  namespace keys = qf::keys;
  auto* marks = new TFieldMarks(FTreePanel->Problems(),
                                {{qf::check::kNameField, ui->LocalNameEdit},
                                 {keys::kType, ui->TypeComboBox},
                                 {keys::kEdit, ui->EditComboBox},
                                 {keys::kDefault, ui->DefaultEdit},
                                 {keys::kValue, ui->ValueEdit},
                                 {keys::kMin, ui->MinimumEdit},
                                 {keys::kMax, ui->MaximumEdit}},
                                this);
  connect(ui->ParamTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, marks,
          [this, marks] { marks->Show(SelectedNode()); });
}
