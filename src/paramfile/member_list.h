// The member list of a group section: the members' names joined by commas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/param_node.h"

namespace qf {

// Cut at every comma; blanks stay; a comma at the very end adds no member, an
// empty piece elsewhere is a member with an empty name.
std::vector<std::string_view> SplitMemberList(std::string_view list);
// The part of a local name after its last full stop, or the whole name.
std::string_view MemberName(std::string_view local_name);
// The member names of the node's children, joined by commas.
std::string BuildMemberList(const ParamNode& group);
// The section of member m of section S: S, a full stop, m.
std::string MemberSection(std::string_view section, std::string_view member);

}  // namespace qf
