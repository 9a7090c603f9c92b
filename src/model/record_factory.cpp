/*
 * Builds the record of a new group or parameter. The local name comes from the tree's state, the
 * version and the selected record. Each record starts with the long type, edit set to 1 and a
 * fixed display name.
 */
#include "model/record_factory.h"

#include "model/system_version.h"

namespace qf {

const char* const kNewGroupName = "\xCD\xEE\xE2\xE0\xFF \xE3\xF0\xF3\xEF\xEF\xE0";
const char* const kNewParameterName = "\xCD\xEE\xE2\xFB\xE9 \xEF\xE0\xF0\xE0\xEC\xE5\xF2\xF0";

namespace {

constexpr const char* kRootName = "Main";
constexpr const char* kMemberSuffix = ".new_name";
constexpr const char* kUnplacedName = "no_name";

std::unique_ptr<one_param> MakeRecord(std::int32_t is_group, std::string local_name,
                                      const char* param_name) {
  auto record = std::make_unique<one_param>();
  record->is_group = is_group;
  record->local_name = std::move(local_name);
  record->param_name = param_name;
  record->type = ptLong;
  record->edit = 1;
  return record;
}

}  // namespace

std::string NewGroupLocalName(bool tree_empty, const one_param* selected) {
  // The first group of an empty tree gets the root name.
  if (tree_empty) return kRootName;
  // A selected record lends its local name with the suffix appended, so local name A gives
  // A.new_name. With nothing selected, the group gets the unplaced name.
  if (selected) return selected->local_name + kMemberSuffix;
  return kUnplacedName;
}

std::string NewParamLocalName(int version_index, const one_param* selected) {
  // Under kVersionQF7A, or with nothing selected, a parameter gets the unplaced name whatever the
  // selection.
  if (version_index == kVersionQF7A || !selected) return kUnplacedName;
  return selected->local_name + kMemberSuffix;
}

std::unique_ptr<one_param> MakeNewGroup(std::string local_name) {
  return MakeRecord(1, std::move(local_name), kNewGroupName);
}

std::unique_ptr<one_param> MakeNewParam(std::string local_name) {
  return MakeRecord(0, std::move(local_name), kNewParameterName);
}

}  // namespace qf
