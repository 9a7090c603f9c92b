// The sections of a file that a load in the given layout reads no record from.
// A save writes only what the tree holds, so these are the sections a save in
// that layout drops.
#pragma once

#include <string>
#include <vector>

#include "ini/ini_file.h"
#include "model/param_tree.h"

namespace qf {

// In file order. The header section is never among them, nor, in the flat
// layout, the index section "Param": both are read whatever the tree holds.
std::vector<std::string> UnreachedSections(const IniFile& ini, const ParamTree& tree,
                                           bool group_layout);

}  // namespace qf
