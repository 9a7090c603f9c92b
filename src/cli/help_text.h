// What --help and --version print.
#pragma once

#include <string>

namespace qf::cli {

std::string HelpText();
std::string VersionText();

}  // namespace qf::cli
