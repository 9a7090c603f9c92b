/*
 * Compares two records field by field. A null list is bound to a local empty list, so a record
 * that never had items equals one whose list was emptied.
 */
#include "model/one_param.h"

namespace qf {

bool SameRecord(const one_param& a, const one_param& b) {
  const ParamList none;
  const ParamList& items_a = a.list ? *a.list : none;
  const ParamList& items_b = b.list ? *b.list : none;
  return a.is_group == b.is_group && a.local_name == b.local_name && a.param_name == b.param_name &&
         a.type == b.type && a.edit == b.edit && a.dim == b.dim &&
         a.default_value == b.default_value && a.value == b.value && a.min == b.min &&
         a.max == b.max && a.index == b.index && items_a == items_b;
}

}  // namespace qf
