#include "mainform/single_line_validator.h"

#include <algorithm>

namespace {

bool IsLineBreak(QChar ch) {
  return ch == QLatin1Char('\n') || ch == QLatin1Char('\r');
}

// The line breaks right before the cursor, which follows the text just put in.
int TrailingBreaks(const QString& input, int pos) {
  int count = 0;
  while (pos - count > 0 && IsLineBreak(input.at(pos - count - 1))) ++count;
  return count;
}

}  // namespace

TSingleLineValidator::TSingleLineValidator(QObject* parent) : TCp1251Validator(parent) {}

QValidator::State TSingleLineValidator::validate(QString& input, int& pos) const {
  if (TCp1251Validator::validate(input, pos) == Invalid) return Invalid;
  const int trailing = TrailingBreaks(input, pos);
  // Only a run that holds a line feed is a copied line's end; a lone carriage
  // return there may be a value's own byte, shown as it is held.
  if (trailing > 0 && input.mid(pos - trailing, trailing).contains(QLatin1Char('\n'))) {
    input.remove(pos - trailing, trailing);
    pos -= trailing;
  }
  return std::any_of(input.cbegin(), input.cend(), IsLineBreak) ? Invalid : Acceptable;
}
