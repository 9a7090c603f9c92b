#include "paramfile/layout_name.h"

#include "ini/ini_index.h"
#include "paramfile/file_keys.h"
#include "paramfile/member_list.h"

namespace qf {
namespace {

// A line of the file ends at a line feed; the save removes every carriage return.
bool HoldsLineBreak(std::string_view name) {
  return name.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

// The name is a key of "Param" and the name of a section.
const char* FlatNameFlaw(std::string_view local_name) {
  if (HoldsLineBreak(local_name)) return "holds a line break";
  if (local_name.starts_with(';')) return "starts with \";\", which makes its key a comment";
  if (local_name.starts_with('[')) return "starts with \"[\", which makes its key a section";
  if (local_name.find('=') != std::string_view::npos) return "holds \"=\", which ends a key";
  if (local_name.find(']') != std::string_view::npos) {
    return "holds \"]\", which ends a section name";
  }
  if (IniIndex::SameName(local_name, keys::kIndexSection)) {
    return "names the index section, whose keys are parameters";
  }
  return nullptr;
}

// The name is a section; its part after the last full stop is a member of
// the parent's comma-separated list.
const char* GroupNameFlaw(std::string_view local_name) {
  if (HoldsLineBreak(local_name)) return "holds a line break";
  if (local_name.find(']') != std::string_view::npos) {
    return "holds \"]\", which ends a section name";
  }
  if (MemberName(local_name).find(keys::kMemberSeparator) != std::string_view::npos) {
    return "holds a comma, which separates members";
  }
  return nullptr;
}

}  // namespace qf
