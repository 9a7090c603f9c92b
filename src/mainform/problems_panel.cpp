/*
 * Builds the foldable problems pane: a checkable tool button as header above a list view over a
 * TProblemList that the panel creates and owns. The list reads the file version from the combo
 * box's current index each time it asks, and a change of that index starts a whole check. The
 * header text and the panel's visibility follow CountChanged.
 */
#include "mainform/problems_panel.h"

#include <QComboBox>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

#include "mainform/problem_list.h"

TProblemsPanel::TProblemsPanel(TParamTreeModel* source, QComboBox* version_box, QWidget* parent)
    : QWidget(parent),
      problems_(new TProblemList(
          source, [version_box] { return version_box->currentIndex(); }, this)),
      header_(new QToolButton(this)),
      list_(new QListView(this)) {
  setObjectName(QStringLiteral("ProblemsPanel"));
  header_->setObjectName(QStringLiteral("ProblemsButton"));
  header_->setCheckable(true);
  header_->setChecked(true);
  header_->setAutoRaise(true);
  header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  header_->setArrowType(Qt::DownArrow);
  header_->setToolTip(QStringLiteral("Показать или скрыть список проблем"));
  list_->setObjectName(QStringLiteral("ProblemListView"));
  list_->setModel(problems_);
  list_->setUniformItemSizes(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setMaximumHeight(120);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(header_, 0, Qt::AlignLeft);
  layout->addWidget(list_);
  connect(header_, &QToolButton::toggled, this, [this](bool open) {
    // Folding hides only the list; the header stays so it can be opened again.
    list_->setVisible(open);
    header_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
  });
  connect(list_, &QListView::activated, this,
          [this](const QModelIndex& index) { emit NodeChosen(problems_->NodeAt(index.row())); });
  connect(problems_, &TProblemList::CountChanged, this, &TProblemsPanel::ShowCount);
  connect(version_box, &QComboBox::currentIndexChanged, problems_, &TProblemList::CheckAllSoon);
  // Called once here so an empty list hides the panel before any CountChanged arrives.
  ShowCount(problems_->rowCount());
}

void TProblemsPanel::ShowCount(int count) {
  header_->setText(QStringLiteral("Проблемы: %1").arg(count));
  setVisible(count > 0);
}
