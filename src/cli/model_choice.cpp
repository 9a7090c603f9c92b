/*
 * Turns a model name from the command line into a version index, and picks the model a file is
 * read in when none was named.
 */
#include "cli/model_choice.h"

#include <string>

#include "cli/usage_error.h"
#include "model/system_version.h"
#include "paramfile/version_decision.h"

namespace qf::cli {

std::optional<int> ModelFromName(std::string_view name) {
  if (name == "auto") return std::nullopt;
  const int index = VersionIndexForName(name);
  // An index outside 0..kVersionCount-1 counts as an unknown name, so only the known versions
  // pass.
  if (index < 0 || index >= kVersionCount) {
    throw UsageError("unknown model \"" + std::string(name) + "\" (QF7A, QF7B, QFn or auto)");
  }
  return index;
}

int ChooseModel(std::optional<int> requested, std::optional<std::int32_t> system_code) {
  if (requested) return *requested;
  const VersionDecision decision = DecideVersion(kVersionQF7A, system_code);
  return decision.ask ? decision.yes_index : kVersionQF7A;
}

}  // namespace qf::cli
