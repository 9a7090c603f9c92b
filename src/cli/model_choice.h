// Which model a file is read in: the one named, or the one its QF names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qf::cli {

// "QF7A", "QF7B" or "QFn" give their version index; "auto" gives nullopt.
// Throws UsageError for any other name.
std::optional<int> ModelFromName(std::string_view name);

// An explicit model is kept, as when the editor's version question is answered
// "No". Auto is the editor right after start-up (QF7A selected) answering
// "Yes": QF7A for a file without a readable QF, else the index its code names,
// -1 (none) when that is outside 0..2.
int ChooseModel(std::optional<int> requested, std::optional<std::int32_t> system_code);

}  // namespace qf::cli
