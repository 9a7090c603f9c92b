// Local names that a layout cannot carry: written as the file's format says,
// they read back as something else (a comment, a section, a shorter name), so
// the node is lost or renamed by the next load.
#pragma once

#include <string_view>

namespace qf {

// Why the name would not come back from a save and a load in the layout, in
// words that follow "cannot be read back in the ... layout: it ..."; nullptr
// when it comes back.
const char* FlatNameFlaw(std::string_view local_name);
const char* GroupNameFlaw(std::string_view local_name);

}  // namespace qf
