// A path made fit for a one-line message: a file name may hold any byte but
// the slash and NUL, so line breaks, control bytes and bytes that are not
// UTF-8 are shown escaped (\n, \r, \t, \xNN) and a backslash as \\.
#pragma once

#include <string>
#include <string_view>

namespace qf {

std::string DisplayPath(std::string_view path);

}  // namespace qf
