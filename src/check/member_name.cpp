/*
 * Tests a member name in order (empty, then a blank or tab, then the path separator, then the
 * member separator), and the first hit gives its fixed message.
 */
#include "check/member_name.h"

#include "paramfile/file_keys.h"

namespace qf::check {

const char* MemberNameFlaw(std::string_view member) {
  if (member.empty()) return "is empty";
  if (member.find_first_of(" \t") != std::string_view::npos) return "holds a blank";
  if (member.find(keys::kPathSeparator) != std::string_view::npos) return "holds a full stop";
  if (member.find(keys::kMemberSeparator) != std::string_view::npos) return "holds a comma";
  return nullptr;
}

}  // namespace qf::check
