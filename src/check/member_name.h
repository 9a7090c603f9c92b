// A member name of the group layout that a save would not give back: the saver
// lists each child by the part of its name after the last full stop, and the
// loader cuts the list at commas.
#pragma once

#include <string_view>

namespace qf::check {

// What is wrong with the name, or null when nothing is.
const char* MemberNameFlaw(std::string_view member);

}  // namespace qf::check
