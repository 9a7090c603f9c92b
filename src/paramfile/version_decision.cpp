/*
 * Compares the file's code with the selected version's code: a missing code matches, and a
 * different one asks and offers that code's version.
 */
#include "paramfile/version_decision.h"

#include "model/system_version.h"

namespace qf {

VersionDecision DecideVersion(int selected_index, std::optional<std::int32_t> code_read) {
  const std::int32_t expected = SystemCode(selected_index);
  const std::int32_t code = code_read.value_or(expected);
  if (code == expected) return {false, selected_index};
  return {true, VersionIndexForCode(code)};
}

}  // namespace qf
