// Which trees and headers come back unchanged from a save and a load. Where
// these rules hold, a load, a save and a load again must give the same tree.
#pragma once

#include "model/param_tree.h"
#include "paramfile/file_header.h"

namespace qf::fuzz {

// Every layout: each node carries a record; no text holds CR or LF; only list
// parameters hold items; no local name holds ']' (a section name ends there);
// local names differ without regard to ASCII case (the file matches them so).
// Flat layout: root parameters only; no local name holds '=', starts with ';'
// or '[' (it is also a key of the index section), or is the index section.
// Group layout: one root, "Main"; every other local name is its parent's, a
// full stop and a non-empty suffix without '.' or ','; groups have at least one
// child and parameters none; a group holds what a group section keeps (type 1,
// no texts but its name, no items) and is_group is exactly 1.
bool KeepsRoundTripRules(const ParamTree& tree, int version_index);

// Header texts without CR or LF.
bool HeaderKeepsRoundTripRules(const FileHeader& header);

}  // namespace qf::fuzz
