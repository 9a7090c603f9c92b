/*
 * Accepts text only when every character has a Windows-1251 byte.
 */
#include "mainform/cp1251_validator.h"

#include "mainform/cp1251_text.h"

TCp1251Validator::TCp1251Validator(QObject* parent) : QValidator(parent) {}

QValidator::State TCp1251Validator::validate(QString& input, int& /*pos*/) const {
  // Never Intermediate: one such character makes the whole text Invalid, so the edit refuses it.
  return qf::FitsCp1251(input) ? Acceptable : Invalid;
}
