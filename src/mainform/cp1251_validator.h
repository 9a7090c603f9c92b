// Refuses input that Windows-1251 cannot hold, so no character is ever lost or
// replaced on its way into a record.
#pragma once

#include <QValidator>

class TCp1251Validator : public QValidator {
  Q_OBJECT

 public:
  explicit TCp1251Validator(QObject* parent = nullptr);

  State validate(QString& input, int& pos) const override;
};
