/*
 * Wraps a tree view taken from a splitter in a panel with a find field, an "only changed" toggle,
 * a match count and a problems panel, and puts the panel into the view's old slot. The view is
 * switched to a filter model over the source model. Any change to the text or the toggle goes
 * through ApplyFilter, which remembers the user's open groups before the tree is first narrowed
 * and restores them when it is widened again. Window-wide shortcuts and the find field's own keys
 * step through the filter's matches in order, wrapping around. Choosing a problem selects its
 * node, clearing the filter if it hides that node.
 */
#include "mainform/tree_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "mainform/param_filter_model.h"
#include "mainform/param_tree_model.h"
#include "mainform/problems_panel.h"

TTreePanel::TTreePanel(QSplitter* splitter, QTreeView* view, TParamTreeModel* source,
                       QComboBox* version_box)
    : QWidget(splitter),
      view_(view),
      source_(source),
      filter_(new TParamFilterModel(source, this)) {
  // Read before addWidget below reparents the view out of the splitter, so the panel can take that
  // same slot.
  const int at = splitter->indexOf(view);

  // The splitter now sizes the panel instead of the view, so the panel takes over the view's
  // sizing.
  setSizePolicy(view->sizePolicy());
  setMinimumWidth(view->minimumWidth());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  // Called after the layout exists, since BuildFindRow adds to layout(); called before the view is
  // added, so the find rows sit above the tree.
  BuildFindRow();
  layout->addWidget(view);
  problems_ = new TProblemsPanel(source, version_box, this);
  layout->addWidget(problems_);
  connect(problems_, &TProblemsPanel::NodeChosen, this, &TTreePanel::ShowNode);
  splitter->insertWidget(at, this);
  // The tree keeps its place in the window's tab order; the controls added
  // around it follow it.
  QWidget::setTabOrder(view, find_edit_);
  QWidget::setTabOrder(find_edit_, only_changed_);
  view->setModel(filter_);
  AddShortcuts();
  // A file opened while the tree is narrowed opens narrowed too.
  connect(source, &QAbstractItemModel::modelReset, this, [this] {
    // A reset leaves every group closed, so a narrowed tree is opened whole again.
    if (filter_->Narrowed()) view_->expandAll();
  });
}

void TTreePanel::BuildFindRow() {
  auto* row = new QHBoxLayout();
  row->setContentsMargins(2, 2, 2, 0);
  find_edit_ = new QLineEdit(this);
  find_edit_->setObjectName(QStringLiteral("FindEdit"));
  find_edit_->setPlaceholderText(QStringLiteral("Найти (Ctrl+F)"));
  find_edit_->setToolTip(
      QStringLiteral("Отображаемое имя, внутреннее имя или значение; Enter, F3 — следующий, "
                     "Shift+F3 — предыдущий, Esc — очистить"));
  find_edit_->setClearButtonEnabled(true);
  // Lets eventFilter handle Esc and Enter before the line edit does.
  find_edit_->installEventFilter(this);
  count_label_ = new QLabel(this);
  count_label_->setObjectName(QStringLiteral("FindCountLabel"));
  only_changed_ = new QCheckBox(QStringLiteral("Только изменённые"), this);
  only_changed_->setObjectName(QStringLiteral("OnlyChangedCheckBox"));
  only_changed_->setToolTip(
      QStringLiteral("Показать только параметры, значение которых отличается от умолчания"));
  // The find field takes the whole width of the narrow tree side; the count
  // and the toggle go on the line below.
  auto* below = new QHBoxLayout();
  below->setContentsMargins(2, 0, 2, 0);
  below->addWidget(only_changed_);
  below->addStretch(1);
  below->addWidget(count_label_);
  row->addWidget(find_edit_, 1);
  // Relies on the constructor having installed a QVBoxLayout before calling here.
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
  static_cast<QVBoxLayout*>(layout())->addLayout(below);
  connect(filter_, &TParamFilterModel::MatchesChanged, this, &TTreePanel::ShowMatchCount);
  connect(find_edit_, &QLineEdit::textChanged, this, &TTreePanel::ApplyFilter);
  connect(only_changed_, &QCheckBox::toggled, this, &TTreePanel::ApplyFilter);
}

void TTreePanel::AddShortcuts() {
  // Shortcuts are on the window, so F3 and Ctrl+F work wherever the focus is in it.
  QWidget* window = parentWidget()->window();
  connect(new QShortcut(QKeySequence::Find, window), &QShortcut::activated, this,
          &TTreePanel::FocusFind);
  connect(new QShortcut(QKeySequence(Qt::Key_F3), window), &QShortcut::activated, this,
          &TTreePanel::SelectNextMatch);
  connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), window), &QShortcut::activated, this,
          &TTreePanel::SelectPreviousMatch);
}

bool TTreePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == find_edit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      // Clearing the text emits textChanged, which widens the tree again through ApplyFilter.
      ClearFind();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      SelectNextMatch();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TTreePanel::ShowMatchCount() {
  // Outside a narrowed tree there is no count to show.
  if (filter_->Narrowed()) {
    count_label_->setText(QStringLiteral("Найдено: %1").arg(filter_->Matches().size()));
  } else {
    count_label_->clear();
  }
}

TProblemList* TTreePanel::Problems() const {
  return problems_->Problems();
}

void TTreePanel::ShowNode(const qf::ParamNode* node) {
  if (!node) return;
  QModelIndex index = filter_->IndexOf(node);
  // The node is hidden by the filter. The blocker stops the toggle from filtering with the old
  // text. Clearing the text may itself filter through textChanged, and the explicit call covers a
  // field that was already empty.
  if (!index.isValid()) {
    const QSignalBlocker quiet(only_changed_);
    only_changed_->setChecked(false);
    find_edit_->clear();
    ApplyFilter();
    index = filter_->IndexOf(node);
  }
  // Every ancestor is opened so that the node is visible.
  for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) view_->expand(up);
  view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  view_->scrollTo(index);
  view_->setFocus(Qt::OtherFocusReason);
}

void TTreePanel::FocusFind() {
  find_edit_->setFocus(Qt::ShortcutFocusReason);
  find_edit_->selectAll();
}

void TTreePanel::ClearFind() {
  find_edit_->clear();
}

void TTreePanel::ApplyFilter() {
  const bool was_narrowed = filter_->Narrowed();
  const QModelIndexList selected = view_->selectionModel()->selectedRows();
  // Kept as a source index, because the filter's indices change with the filter.
  const QModelIndex keep =
      selected.isEmpty() ? QModelIndex() : filter_->mapToSource(selected.constFirst());
  // Remembered only on the way from full to narrowed; narrowing further would otherwise record the
  // fully opened state.
  if (!was_narrowed) RememberExpanded();
  // Every open group is a persistent index that the new filter must map again;
  // the narrowed tree is opened whole below, and the user's own open groups
  // were remembered above.
  view_->collapseAll();
  // The selected node is handed to the filter along with the text and the toggle.
  filter_->SetFilter(find_edit_->text(), only_changed_->isChecked(), keep);
  if (filter_->Narrowed()) {
    view_->expandAll();
  } else if (was_narrowed) {
    RestoreExpanded();
  }
  // Mapped through the new filter to bring the selection back into sight.
  if (keep.isValid()) view_->scrollTo(filter_->mapFromSource(keep));
}

// Only the open groups are visited: the walk costs what the user has opened.
void TTreePanel::RememberExpanded() {
  expanded_.clear();
  std::vector<QModelIndex> open = {QModelIndex()};
  while (!open.empty()) {
    const QModelIndex parent = open.back();
    open.pop_back();
    for (int row = 0, rows = filter_->rowCount(parent); row < rows; ++row) {
      const QModelIndex child = filter_->index(row, 0, parent);
      if (!view_->isExpanded(child)) continue;
      // Stored as persistent source indices so they outlive filter changes; a group removed
      // meanwhile turns invalid and is skipped on restore.
      expanded_.emplace_back(filter_->mapToSource(child));
      open.push_back(child);
    }
  }
}

void TTreePanel::RestoreExpanded() {
  view_->collapseAll();
  for (const QPersistentModelIndex& group : expanded_) {
    if (group.isValid()) view_->expand(filter_->mapFromSource(group));
  }
  expanded_.clear();
  // The node found while narrowed stays in sight.
  const QModelIndex current = view_->currentIndex();
  for (QModelIndex up = current.parent(); up.isValid(); up = up.parent()) view_->expand(up);
}

// Returns -1 when nothing is selected or the selected node is not among the matches.
int TTreePanel::SelectedMatch() const {
  const QModelIndexList selected = view_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return -1;
  const qf::ParamNode* node = filter_->NodeOf(selected.constFirst());
  const auto& matches = filter_->Matches();
  const auto found = std::find(matches.begin(), matches.end(), node);
  return found == matches.end() ? -1 : static_cast<int>(found - matches.begin());
}

void TTreePanel::SelectNextMatch() {
  const int count = static_cast<int>(filter_->Matches().size());
  if (count == 0) return;
  const int at = SelectedMatch();
  // With 5 matches, position 4 wraps to 0; with no matched node selected, it starts at 0.
  SelectMatch(at < 0 ? 0 : (at + 1) % count);
}

void TTreePanel::SelectPreviousMatch() {
  const int count = static_cast<int>(filter_->Matches().size());
  if (count == 0) return;
  const int at = SelectedMatch();
  // With 5 matches, position 0 gives (0+4)%5 = 4; with no matched node selected, it starts at the
  // last match.
  SelectMatch(at < 0 ? count - 1 : (at + count - 1) % count);
}

void TTreePanel::SelectMatch(int position) {
  const QModelIndex index =
      filter_->IndexOf(filter_->Matches()[static_cast<std::size_t>(position)]);
  // A match the filter cannot place is passed over without changing the selection.
  if (!index.isValid()) return;
  view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  view_->scrollTo(index);
}
