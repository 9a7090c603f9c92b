// Writing the header and the tree in the layout of a version.
#pragma once

#include <string>

#include "ini/ini_file.h"
#include "model/param_tree.h"
#include "paramfile/file_header.h"
#include "paramfile/write_progress.h"

namespace qf {

// Starts from an empty file: the header, then every node in tree order, the
// group layout for QF7B and QFn and the flat layout otherwise.
IniFile WriteDocument(const FileHeader& header, const ParamTree& tree, int version_index,
                      const WriteProgress& progress = {});

// The pass that leaves the bytes with no carriage return, run on the
// serialized file before it reaches the disk.
std::string StripCarriageReturns(std::string bytes);

// The exact bytes a save puts on the disk: written straight from the tree when
// no two records share a section (DirectSave), through the INI service
// otherwise. Both give the same bytes.
std::string SaveBytes(const FileHeader& header, const ParamTree& tree, int version_index,
                      const WriteProgress& progress = {});

// Always through the INI service: WriteDocument, serialized, carriage returns
// stripped. The reference that the direct writer is held to.
std::string SaveBytesThroughIni(const FileHeader& header, const ParamTree& tree, int version_index,
                                const WriteProgress& progress = {});

}  // namespace qf
