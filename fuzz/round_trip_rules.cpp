/*
 * Decides, node by node in tree order, whether a loaded tree and its header stay unchanged through
 * a save and a reload. Every node must carry a record whose texts hold no line break. The version
 * index then picks the flat or the group checks. A set of ASCII-folded local names rejects any
 * name met twice.
 */
#include "round_trip_rules.h"

#include <string>
#include <string_view>
#include <unordered_set>

#include "model/system_version.h"

namespace qf::fuzz {
namespace {

bool HoldsLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

// The eight record texts and every list item are scanned; one CR or LF anywhere fails the whole
// tree.
bool TextsKeepRules(const one_param& r) {
  for (const qf::RecordText* text : {&r.local_name, &r.param_name, &r.dim, &r.default_value,
                                     &r.value, &r.min, &r.max, &r.index}) {
    if (HoldsLineBreak(*text)) return false;
  }
  if (r.list) {
    for (const std::string& item : *r.list) {
      if (HoldsLineBreak(item)) return false;
    }
  }
  // Items count only on ptList records, so a ptLong record holding 2 items fails here.
  if (r.type != ptList && r.ItemCount() != 0) return false;
  return r.local_name.view().find(']') == std::string_view::npos;
}

bool FlatNodeKeepsRules(const ParamNode& node) {
  const one_param& r = *node.Record();
  const std::string_view name = r.local_name;
  // A flat node must be a root with no children and is_group 0.
  if (node.Parent() != nullptr || node.ChildCount() != 0 || r.is_group != 0) return false;
  if (name.find('=') != std::string_view::npos) return false;
  if (!name.empty() && (name.front() == ';' || name.front() == '[')) return false;
  // Folding makes "Param" and "PARAM" fail just as "param" does.
  return Folded(name) != "param";
}

bool GroupNodeKeepsRules(const ParamNode& node) {
  const one_param& r = *node.Record();
  // A parameter may have no children; any other is_group value must describe exactly a group:
  // value 1, children present, type ptLong, every text but the name empty, and no items.
  if (r.is_group == 0) {
    if (node.ChildCount() != 0) return false;
  } else if (r.is_group != 1 || node.ChildCount() == 0 || r.type != ptLong || !r.dim.empty() ||
             !r.default_value.empty() || !r.value.empty() || !r.min.empty() || !r.max.empty() ||
             !r.index.empty() || r.ItemCount() != 0) {
    return false;
  }
  const ParamNode* parent = node.Parent();
  // A root passes only when named exactly "Main", case included.
  if (!parent) return r.local_name == "Main";
  const std::string_view prefix = parent->Record()->local_name;
  const std::string_view name = r.local_name;
  // With parent "Main" and name "Main.Sub", the size is 8, at least 4+2; the prefix matches,
  // name[4] is '.', and the suffix "Sub" holds no '.' or ','; "Main.A.B" fails on its suffix.
  if (name.size() < prefix.size() + 2 || name.substr(0, prefix.size()) != prefix ||
      name[prefix.size()] != '.') {
    return false;
  }
  return name.substr(prefix.size() + 1).find_first_of(".,") == std::string_view::npos;
}

}  // namespace

bool KeepsRoundTripRules(const ParamTree& tree, int version_index) {
  const bool group_layout = UsesGroupLayout(version_index);
  // The group layout needs exactly one root; the flat layout takes any number.
  if (group_layout && tree.RootCount() != 1) return false;
  std::unordered_set<std::string> names;
  for (const ParamNode* node : tree.TreeOrder()) {
    if (!node->Record() || !TextsKeepRules(*node->Record())) return false;
    if (!(group_layout ? GroupNodeKeepsRules(*node) : FlatNodeKeepsRules(*node))) return false;
    // insert reports false for a folded name already seen, so "Speed" after "speed" fails.
    if (!names.insert(Folded(node->Record()->local_name)).second) return false;
  }
  return true;
}

bool HeaderKeepsRoundTripRules(const FileHeader& header) {
  return !HoldsLineBreak(header.file_name) && !HoldsLineBreak(header.caption);
}

}  // namespace qf::fuzz
