/*
 * Shows the comparison of the document with another file in its own window and turns the checked
 * rows into one take-over step. Compare keeps the other file and calls Refresh, which builds a
 * FileComparison of the form's current header, code and tree against the other file's, then fills
 * the list with a header group and one top row per record difference. Rows store the position of
 * their difference, and field rows also store their field, so ShowChosenNode and AcceptChecked
 * look each difference up again and check the position against the current comparison. Every
 * change of the document or the history goes through Invalidate, which drops the comparison at
 * once and queues one Refresh.
 */
#include "mainform/compare_panel.h"

#include <QAbstractItemModel>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "mainform/compare_texts.h"
#include "mainform/main_form.h"
#include "mainform/take_over_plan.h"
#include "mainform/undo_history.h"
#include "model/system_version.h"

namespace {

// On every row: the position of its record's difference, or -1 for the header.
constexpr int kDifferenceRole = Qt::UserRole;
// On a field row: the field.
constexpr int kFieldRole = Qt::UserRole + 1;

// An index outside 0..kVersionCount-1 yields nullopt, which is compared as an absent code and
// shown as "—", instead of reaching SystemCode with a bad index.
std::optional<std::int32_t> CodeOf(int version_index) {
  if (version_index < 0 || version_index >= qf::kVersionCount) return std::nullopt;
  return qf::SystemCode(version_index);
}

// A row is checkable only where something can be taken over, which a new row
// is by default.
template <class Parent>
QTreeWidgetItem* PlainRow(Parent* parent, const QStringList& texts) {
  auto* row = new QTreeWidgetItem(parent, texts);
  // Callers add the flag back only on rows that can really be taken over.
  row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
  return row;
}

}  // namespace

// Qt::Window makes the panel a top-level window that the form still owns, so it is deleted with
// the form.
TComparePanel::TComparePanel(TMainForm& form, QAbstractItemModel* document, TUndoHistory* history)
    : QWidget(&form, Qt::Window),
      form_(form),
      summary_(new QLabel(this)),
      list_(new QTreeWidget(this)),
      accept_(new QPushButton(QStringLiteral("Принять"), this)),
      close_(new QPushButton(QStringLiteral("Закрыть"), this)) {
  setObjectName(QStringLiteral("ComparePanel"));
  list_->setObjectName(QStringLiteral("CompareList"));
  accept_->setObjectName(QStringLiteral("CompareAcceptButton"));
  close_->setObjectName(QStringLiteral("CompareCloseButton"));
  list_->setHeaderLabels({QStringLiteral("Запись / поле"), QStringLiteral("Различие"),
                          QStringLiteral("В этом файле"), QStringLiteral("В другом файле")});
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->header()->resizeSection(kRecordColumn, 300);
  list_->header()->resizeSection(kChangeColumn, 170);
  list_->header()->resizeSection(kHereColumn, 180);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(accept_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  resize(760, 420);

  connect(list_, &QTreeWidget::itemSelectionChanged, this, &TComparePanel::ShowChosenNode);
  connect(accept_, &QPushButton::clicked, this, &TComparePanel::AcceptChecked);
  connect(close_, &QPushButton::clicked, this, &TComparePanel::CloseComparison);
  // Before a node leaves the document, and after any other change of it.
  connect(document, &QAbstractItemModel::modelAboutToBeReset, this, &TComparePanel::Invalidate);
  // Removal is caught before the rows go, so the comparison is dropped while the nodes it points
  // to still exist.
  connect(document, &QAbstractItemModel::rowsAboutToBeRemoved, this, &TComparePanel::Invalidate);
  connect(document, &QAbstractItemModel::rowsInserted, this, &TComparePanel::Invalidate);
  connect(document, &QAbstractItemModel::dataChanged, this, &TComparePanel::Invalidate);
  // An undo or redo changes the document as well, so it also drops the comparison.
  connect(history, &TUndoHistory::Changed, this, &TComparePanel::Invalidate);
}

void TComparePanel::Compare(TComparedDocument other) {
  // Replaces any file compared before; the list is filled before show, so the window never opens
  // empty.
  other_.emplace(std::move(other));
  setWindowTitle(
      QStringLiteral("Сравнение с файлом — %1").arg(QFileInfo(other_->Path()).fileName()));
  Refresh();
  show();
  activateWindow();
}

// The rows hold positions in the comparison, no pointers, so they may stay
// until the list is made anew: the change may come from a handler of the
// list itself, which must not lose its rows under it.
void TComparePanel::Invalidate() {
  // With no other file there is nothing to compare, and Refresh would return early anyway.
  if (!other_) return;
  // The comparison goes first so no later handler can use its pointers; the list and button are
  // disabled so nothing is checked or accepted against stale rows.
  comparison_.reset();
  list_->setEnabled(false);
  accept_->setEnabled(false);
  // Several signals from one change, such as a removal followed by dataChanged, queue only one
  // Refresh; the flag is cleared before Refresh runs, so a change made during it queues another.
  if (refresh_pending_) return;
  refresh_pending_ = true;
  // The queued call runs once the current change and its handlers are over; with this panel as the
  // context, Qt drops the call if the panel is destroyed first.
  QMetaObject::invokeMethod(
      this,
      [this] {
        refresh_pending_ = false;
        Refresh();
      },
      Qt::QueuedConnection);
}

void TComparePanel::Refresh() {
  if (!other_) return;
  // This side is read in the model the form shows; the other side takes its code from OtherCode,
  // so both are compared on the same terms.
  const qf::ComparedFile here{form_.CurrentHeader(), CodeOf(form_.VersionIndex()), form_.Tree()};
  const qf::ComparedFile there{other_->Header(), OtherCode(), other_->Tree()};
  comparison_.emplace(qf::FileComparison::Compare(here, there));
  // Clearing and refilling would otherwise emit itemSelectionChanged and run ShowChosenNode
  // halfway through the build.
  const QSignalBlocker blocker(list_);
  list_->clear();
  AddHeaderRows();
  for (std::size_t i = 0; i < comparison_->Records().size(); ++i) AddRecordRow(i);
  list_->setEnabled(true);
  // Header differences are never taken over, so Accept depends only on record differences.
  accept_->setEnabled(!comparison_->Records().empty());
  ShowSummary();
}

// As a load reads it: a file without QF is taken for one of the model it is
// read in, so that only a file made for another model differs in it.
std::optional<std::int32_t> TComparePanel::OtherCode() const {
  // Example: the other file has no QF and the form shows index 2, so both sides get SystemCode(2)
  // and the QF header field shows no difference.
  const std::optional<std::int32_t> code = other_->SystemCode();
  return code ? code : CodeOf(form_.VersionIndex());
}

void TComparePanel::AddHeaderRows() {
  // No header field differs, so no header group is added.
  if (comparison_->Header().empty()) return;
  auto* top =
      PlainRow(list_, {QStringLiteral("Заголовок файла"), ChangeText(qf::RecordChange::kChanged)});
  // -1 marks header rows; in ShowChosenNode and AcceptChecked it fails either the conversion or
  // the bounds check, so those rows are skipped.
  top->setData(kRecordColumn, kDifferenceRole, -1);
  const qf::FileHeader here = form_.CurrentHeader();
  const std::optional<std::int32_t> code = CodeOf(form_.VersionIndex());
  for (const qf::HeaderField field : comparison_->Header()) {
    // The texts use the same header and code pairs that Refresh compared, so the shown values
    // match the reported difference.
    auto* row = PlainRow(top, {HeaderLabel(field), QString(), HeaderText(here, code, field),
                               HeaderText(other_->Header(), OtherCode(), field)});
    row->setData(kRecordColumn, kDifferenceRole, -1);
  }
  top->setExpanded(true);
}

void TComparePanel::AddRecordRow(std::size_t position) {
  const qf::RecordDifference& difference = comparison_->Records()[position];
  // The code relies on each difference having at least one side; a record only in the other file
  // has no first, so it is shown from second.
  const qf::one_param& record =
      difference.first ? *difference.first->Record() : *difference.second->Record();
  QString change = ChangeText(difference.change);
  if (difference.moved) change += QStringLiteral(" (перемещён)");
  auto* top = PlainRow(list_, {RecordTitle(record), change});
  // The position is read back as an unsigned long long in ShowChosenNode and AcceptChecked.
  top->setData(kRecordColumn, kDifferenceRole, static_cast<qulonglong>(position));
  switch (difference.change) {
    case qf::RecordChange::kOnlyInFirst:
      // A record only in this file has nothing to take over, so its row stays uncheckable.
      top->setText(kHereColumn, FieldText(record, qf::RecordField::kValue));
      break;
    case qf::RecordChange::kOnlyInSecond:
      top->setText(kThereColumn, FieldText(record, qf::RecordField::kValue));
      if (OffersOwnTakeOver(difference)) {
        top->setFlags(top->flags() | Qt::ItemIsUserCheckable);
        top->setCheckState(kRecordColumn, Qt::Unchecked);
      } else {
        // The row stays plain and can be taken over only with its group's row.
        top->setToolTip(kRecordColumn, QStringLiteral("Принимается вместе со своей группой"));
      }
      break;
    case qf::RecordChange::kChanged:
      // With auto tristate the record row follows its field rows: checking it checks every field,
      // and a partial choice shows as partly checked.
      top->setFlags(top->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
      for (int i = 0; i < qf::kRecordFieldCount; ++i) {
        const auto field = static_cast<qf::RecordField>(i);
        // Only differing fields get rows; the loop goes by index, so rows keep the RecordField
        // order and kFieldRole holds that index.
        if (!difference.fields.Contains(field)) continue;
        auto* row = PlainRow(
            top, {FieldLabel(field), QString(), FieldText(*difference.first->Record(), field),
                  FieldText(*difference.second->Record(), field)});
        row->setData(kRecordColumn, kDifferenceRole, static_cast<qulonglong>(position));
        row->setData(kRecordColumn, kFieldRole, i);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(kRecordColumn, Qt::Unchecked);
      }
      top->setExpanded(true);
      break;
  }
}

void TComparePanel::ShowSummary() {
  // With no difference the counts are not shown.
  if (comparison_->Equal()) {
    summary_->setText(QStringLiteral("Различий нет."));
    return;
  }
  const qf::ComparisonCounts counts = comparison_->Counts();
  summary_->setText(
      QStringLiteral("Только в этом файле: %1, только в другом файле: %2, изменено: %3.")
          .arg(counts.only_in_first)
          .arg(counts.only_in_second)
          .arg(counts.changed));
}

// A record only in the other file shows where it would go.
void TComparePanel::ShowChosenNode() {
  // A selection can arrive between Invalidate and the queued Refresh, while there is no
  // comparison.
  if (!comparison_) return;
  const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
  if (chosen.isEmpty()) return;
  bool ok = false;
  const qulonglong position =
      chosen.constFirst()->data(kRecordColumn, kDifferenceRole).toULongLong(&ok);
  // Header rows and positions beyond the current comparison stop here.
  if (!ok || position >= comparison_->Records().size()) return;
  const qf::RecordDifference& difference = comparison_->Records()[position];
  // A record with no node here falls back to first_parent.
  qf::ParamNode* node = difference.first ? difference.first : difference.first_parent;
  if (node) form_.ShowStepNode(node);
}

void TComparePanel::AcceptChecked() {
  if (!comparison_) return;
  std::vector<TTakenRecord> taken;
  // Only top-level rows are walked; field rows are read through their record row.
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* top = list_->topLevelItem(i);
    bool ok = false;
    const qulonglong position = top->data(kRecordColumn, kDifferenceRole).toULongLong(&ok);
    if (!ok || position >= comparison_->Records().size()) continue;
    const qf::RecordDifference& difference = comparison_->Records()[position];
    // A changed record is taken by its checked field rows alone, whatever its own check state;
    // with no field checked it is left out.
    if (difference.change == qf::RecordChange::kChanged) {
      TTakenRecord choice{position, {}};
      for (int j = 0; j < top->childCount(); ++j) {
        const QTreeWidgetItem* row = top->child(j);
        if (row->checkState(kRecordColumn) != Qt::Checked) continue;
        // kFieldRole holds the int index stored in AddRecordRow.
        choice.fields.Add(
            static_cast<qf::RecordField>(row->data(kRecordColumn, kFieldRole).toInt()));
      }
      if (!choice.fields.Empty()) taken.push_back(choice);
    } else if ((top->flags() & Qt::ItemIsUserCheckable) &&
               top->checkState(kRecordColumn) == Qt::Checked) {
      // An empty field set stands for the whole record.
      taken.push_back({position, {}});
    }
  }
  auto step = MakeTakeOverStep(form_, *comparison_, other_->Tree(), taken, form_.SelectedNode());
  // The step changes the document: the comparison is dropped on the way.
  if (step) form_.History().Push(std::move(step));
}

void TComparePanel::CloseComparison() {
  // The comparison was built from the other file's tree, so it is dropped before that tree.
  comparison_.reset();
  other_.reset();
  {
    // The list is cleared without emitting selection signals.
    const QSignalBlocker blocker(list_);
    list_->clear();
  }
  hide();
}

void TComparePanel::closeEvent(QCloseEvent* event) {
  // Closing from the title bar does what "Закрыть" does, so Comparing() is false afterwards.
  CloseComparison();
  event->accept();
}
