// The fields in which two matched records can differ, and a set of them.
#pragma once

#include <cstdint>

#include "model/one_param.h"

namespace qf {

// In the order the differences of one record are listed.
enum class RecordField : std::uint8_t {
  kLocalName,  // spelled otherwise, or moved to another group
  kParamName,
  kType,
  kEdit,
  kDim,
  kDefaultValue,
  kValue,
  kMin,
  kMax,
  kIndex,
  kList,
};

inline constexpr int kRecordFieldCount = 11;

class FieldSet {
 public:
  void Add(RecordField field) { bits_ |= Bit(field); }
  bool Contains(RecordField field) const { return (bits_ & Bit(field)) != 0; }
  bool Empty() const { return bits_ == 0; }

 private:
  static std::uint16_t Bit(RecordField field) {
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(field));
  }

  std::uint16_t bits_ = 0;
};

// The fields of two matched records that differ; texts byte by byte.
//
// Whether a record is a group is not compared: the file has no such field. In
// the group layout a group is a section with members, which show up as records
// of their own, and in the flat layout every record is a parameter; so a group
// file and its flat conversion hold the same records. The list items count only
// when one of the two is a list parameter, as no other type keeps its items in
// the file; a null list equals an empty one.
FieldSet DifferingFields(const one_param& first, const one_param& second);

}  // namespace qf
