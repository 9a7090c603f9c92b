// The integer keys of the file (QF, Version, Edit, Type, Count): a value that
// does not read as written would not come back unchanged from a save.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ini/ini_file.h"

namespace qf::check {

// For a present key whose value is not an integer, or is one written in
// another form than a save writes ("007", "-0"): the message; else nullopt.
std::optional<std::string> IntegerKeyFlaw(const IniFile& ini, std::string_view section,
                                          std::string_view key);

}  // namespace qf::check
