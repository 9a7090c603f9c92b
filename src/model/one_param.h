// The record of one parameter or one group. Texts are Windows-1251 byte strings,
// held compactly (RecordText): a field is read as a view and changed by assignment.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/record_text.h"

namespace qf {

// Parameter type codes: the item positions of the type drop-down.
enum ParamType : std::int32_t {
  ptInteger = 0,
  ptLong = 1,
  ptUnsignedLong = 2,
  ptUnsigned = 3,
  ptFloat = 4,
  ptList = 5,
  ptString = 6,
  ptBool = 7,
  ptChar = 8,
};

constexpr std::int32_t kParamTypeCount = 9;

using ParamList = std::vector<std::string>;

struct one_param {
  std::int32_t is_group = 0;  // non-zero: a group
  RecordText local_name;      // internal name, the record's section in the file
  RecordText param_name;      // display name, the text of the record's node
  std::int32_t type = ptLong;
  std::int32_t edit = 1;
  RecordText dim;
  RecordText default_value;
  RecordText value;
  RecordText min;
  RecordText max;
  RecordText index;
  std::unique_ptr<ParamList> list;  // null: never had list items

  bool IsGroup() const { return is_group != 0; }
  // A null list reads as a list with no items.
  std::size_t ItemCount() const { return list ? list->size() : 0; }
};

// Field by field, a null list equal to an empty one.
bool SameRecord(const one_param& a, const one_param& b);

}  // namespace qf
