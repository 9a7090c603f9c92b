// The side of the window around the tree view: the find field above it, with
// the number of matches and the toggle "only changed", and the problems list
// below it. The tree view itself stays the window's; this panel narrows what
// it shows and moves its selection from match to match.
#pragma once

#include <QPersistentModelIndex>
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSplitter;
class QTreeView;
class TParamFilterModel;
class TParamTreeModel;
class TProblemList;
class TProblemsPanel;

namespace qf {
class ParamNode;
}

class TTreePanel : public QWidget {
  Q_OBJECT

 public:
  // Takes the tree view's place in the splitter and holds the view inside;
  // the problems are those of the model that `version_box` shows.
  TTreePanel(QSplitter* splitter, QTreeView* view, TParamTreeModel* source, QComboBox* version_box);

  TParamFilterModel* FilterModel() const { return filter_; }
  TProblemList* Problems() const;
  // Selects the node, widening the view first if it is narrowed past it.
  void ShowNode(const qf::ParamNode* node);
  QLineEdit* FindEdit() const { return find_edit_; }

  void FocusFind();
  void ClearFind();
  // From the selected node, or from the top when no match is selected.
  void SelectNextMatch();
  void SelectPreviousMatch();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildFindRow();
  void AddShortcuts();
  void ApplyFilter();
  void ShowMatchCount();
  void SelectMatch(int position);
  int SelectedMatch() const;
  void RememberExpanded();
  void RestoreExpanded();

  QTreeView* view_;
  TParamTreeModel* source_;
  TParamFilterModel* filter_;
  QLineEdit* find_edit_ = nullptr;
  QLabel* count_label_ = nullptr;
  QCheckBox* only_changed_ = nullptr;
  TProblemsPanel* problems_ = nullptr;
  // The groups the user had open before the tree was narrowed.
  std::vector<QPersistentModelIndex> expanded_;
};
