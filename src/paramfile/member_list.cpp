/*
 * Splits a group section's comma-separated member list into views of the list's text, valid only
 * while that text lives, joins a node's children's member names into such a list, and builds a
 * member's section name.
 */
#include "paramfile/member_list.h"

#include "paramfile/file_keys.h"

namespace qf {

std::vector<std::string_view> SplitMemberList(std::string_view list) {
  std::vector<std::string_view> members;
  while (!list.empty()) {
    const std::size_t comma = list.find(keys::kMemberSeparator);
    if (comma == std::string_view::npos) {
      members.push_back(list);
      break;
    }
    members.push_back(list.substr(0, comma));
    // After the last comma the list may be empty, which ends the loop: "a,b," gives "a" and "b",
    // while "a,,b" keeps an empty middle member.
    list.remove_prefix(comma + 1);
  }
  return members;
}

std::string_view MemberName(std::string_view local_name) {
  const std::size_t dot = local_name.rfind(keys::kPathSeparator);
  return dot == std::string_view::npos ? local_name : local_name.substr(dot + 1);
}

std::string BuildMemberList(const ParamNode& group) {
  std::string list;
  for (std::size_t i = 0; i < group.ChildCount(); ++i) {
    const one_param* record = group.Child(i)->Record();
    // A child without a record adds neither a name nor a comma.
    if (!record) continue;
    if (!list.empty()) list.push_back(keys::kMemberSeparator);
    list.append(MemberName(record->local_name));
  }
  return list;
}

std::string MemberSection(std::string_view section, std::string_view member) {
  std::string name;
  name.reserve(section.size() + 1 + member.size());
  name.append(section);
  name.push_back(keys::kPathSeparator);
  name.append(member);
  return name;
}

}  // namespace qf
