// Marks the pane's fields whose text breaks its rule (a value that is not a
// number of the type or lies outside minimum..maximum, a list value that is
// no index of the items, an internal name that a save would not give back
// or that another record shares) with a red frame and the rule as a tooltip.
// Nothing is refused: the file stores texts as they are.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QWidget;
class TProblemList;

namespace qf {
class ParamNode;
}

class TFieldMarks : public QObject {
  Q_OBJECT

 public:
  struct Field {
    const char* name;  // as the findings name it
    QWidget* widget;
  };
  TFieldMarks(TProblemList* problems, std::vector<Field> fields, QObject* parent);

  void Show(const qf::ParamNode* node);

 private:
  TProblemList* problems_;
  std::vector<Field> fields_;
  const qf::ParamNode* node_ = nullptr;
};
