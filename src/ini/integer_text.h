// The one integer form of the parameter file: an optional minus sign and
// decimal digits, within the 32-bit signed range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

// nullopt for anything else: blanks, a plus sign, other bases, overflow.
std::optional<std::int32_t> ParseInteger(std::string_view text);

std::string FormatInteger(std::int32_t value);

}  // namespace qf
