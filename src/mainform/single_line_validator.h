// The validator of every single-line field: besides what Windows-1251 cannot
// hold, it refuses line breaks, which a record written to the file would turn
// into lines of their own (a section or a key the user never typed).
#pragma once

#include "mainform/cp1251_validator.h"

class TSingleLineValidator : public TCp1251Validator {
  Q_OBJECT

 public:
  explicit TSingleLineValidator(QObject* parent = nullptr);

  // A text that ends in a line break, as a copied line does, is taken without
  // it; any other line break refuses the input whole, whether typed, pasted,
  // dropped or committed by an input method.
  State validate(QString& input, int& pos) const override;
};
