// A parameter whose value differs from its default: what the window marks and
// what the reset to the default changes. Groups hold no value.
#pragma once

#include "model/one_param.h"

namespace qf {

inline bool ValueDiffersFromDefault(const one_param& record) {
  return !record.IsGroup() && record.value != record.default_value;
}

}  // namespace qf
