/*
 * Marks the form's fields that have problem-list findings for the shown node with a red border and
 * a tooltip listing the rules. Show remembers the node, so each reset of the problem list marks
 * the fields again.
 */
#include "mainform/field_marks.h"

#include <QWidget>

#include "mainform/problem_list.h"

TFieldMarks::TFieldMarks(TProblemList* problems, std::vector<Field> fields, QObject* parent)
    : QObject(parent), problems_(problems), fields_(std::move(fields)) {
  // The findings change after every edit of the record shown.
  connect(problems, &QAbstractItemModel::modelReset, this, [this] { Show(node_); });
}

void TFieldMarks::Show(const qf::ParamNode* node) {
  node_ = node;
  for (const Field& field : fields_) {
    // A null node clears every mark.
    const QStringList rules = node ? problems_->FieldFindings(node, field.name) : QStringList();
    const bool marked = !rules.isEmpty();
    const QString tip = rules.join(QLatin1Char('\n'));
    // Fields already showing the right mark and tooltip are skipped, so a reset does not restyle
    // every field.
    if (field.widget->property("problem").toBool() == marked && field.widget->toolTip() == tip) {
      continue;
    }
    field.widget->setProperty("problem", marked);
    field.widget->setStyleSheet(marked ? QStringLiteral("border: 1px solid #d00000;") : QString());
    field.widget->setToolTip(tip);
  }
}
