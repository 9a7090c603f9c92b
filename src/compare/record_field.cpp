/*
 * Compares two matched records field by field, adding each field that differs to a bit set.
 */
#include "compare/record_field.h"

namespace qf {
namespace {

bool SameItems(const one_param& first, const one_param& second) {
  // When neither record is a list parameter, their items are ignored even if present.
  if (first.type != ptList && second.type != ptList) return true;
  if (first.ItemCount() != second.ItemCount()) return false;
  // With both counts zero the lists are not read, so a null list equals an empty one. Otherwise
  // the items are compared in order.
  return first.ItemCount() == 0 || *first.list == *second.list;
}

}  // namespace

FieldSet DifferingFields(const one_param& first, const one_param& second) {
  FieldSet fields;
  const auto differs = [&fields](RecordField field, bool same) {
    if (!same) fields.Add(field);
  };
  differs(RecordField::kLocalName, first.local_name == second.local_name);
  differs(RecordField::kParamName, first.param_name == second.param_name);
  differs(RecordField::kType, first.type == second.type);
  differs(RecordField::kEdit, first.edit == second.edit);
  differs(RecordField::kDim, first.dim == second.dim);
  differs(RecordField::kDefaultValue, first.default_value == second.default_value);
  differs(RecordField::kValue, first.value == second.value);
  differs(RecordField::kMin, first.min == second.min);
  differs(RecordField::kMax, first.max == second.max);
  differs(RecordField::kIndex, first.index == second.index);
  differs(RecordField::kList, SameItems(first, second));
  return fields;
}

}  // namespace qf
