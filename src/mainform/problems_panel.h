// The problems list under the tree: the findings of the tree check for the
// open document, one a line, each naming its node. It is hidden while there
// is none, and the user can fold it away; Enter or a double click on a line
// selects its node.
#pragma once

#include <QWidget>

class QComboBox;
class QListView;
class QToolButton;
class TParamTreeModel;
class TProblemList;

namespace qf {
class ParamNode;
}

class TProblemsPanel : public QWidget {
  Q_OBJECT

 public:
  TProblemsPanel(TParamTreeModel* source, QComboBox* version_box, QWidget* parent);

  TProblemList* Problems() const { return problems_; }

 signals:
  void NodeChosen(const qf::ParamNode* node);

 private:
  void ShowCount(int count);

  TProblemList* problems_;
  QToolButton* header_;
  QListView* list_;
};
