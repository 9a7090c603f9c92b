// Reading the tree of a parameter file in either layout.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "ini/ini_file.h"
#include "model/param_tree.h"
#include "paramfile/load_limits.h"

namespace qf {

// Called after each node a load makes, with the number made so far.
using NodeMade = std::function<void(std::size_t made)>;
// Called after each node a load makes, with the number made and the number the
// load will make, so that a caller can show progress.
using LoadProgress = std::function<void(std::size_t made, std::size_t total)>;

// The flat layout: one root node per key of "Param", in file order.
void LoadFlat(const IniFile& ini, ParamTree& tree, const NodeMade& made = {});

// The group layout below one section: reads the section, hangs its record on a
// new node (below parent, or as a new root when parent is null), then each
// member's whole subtree in member-list order; gives the new node. Works with
// an explicit stack, so the depth of the file costs no call stack.
ParamNode* LoadGroup(const std::string& section, ParamNode* parent, const IniFile& ini,
                     ParamTree& tree, const NodeMade& made = {});

// Checks the limits, then reads the layout of the version: the group layout
// from "Main" for QF7B and QFn, the flat layout otherwise.
ParamTree LoadTree(const IniFile& ini, int version_index, const LoadLimits& limits = {},
                   const LoadProgress& progress = {});

}  // namespace qf
