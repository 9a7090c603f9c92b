// Whether loading a file must ask "Версия файла другая, изменить?", and what
// "Yes" selects.
#pragma once

#include <cstdint>
#include <optional>

namespace qf {

struct VersionDecision {
  bool ask = false;
  int yes_index = 0;  // the version index "Yes" selects; -1 for none
};

// code_read: the file's QF, nullopt when missing or not an integer (it then
// reads as the code of the selected version, so nothing is asked).
VersionDecision DecideVersion(int selected_index, std::optional<std::int32_t> code_read);

}  // namespace qf
