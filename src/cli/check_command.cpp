/*
 * Runs check on one file: opens it in the given or detected model, prints each finding headed by
 * the document's path, and gives 1 when there is any finding, 0 otherwise.
 */
#include "cli/check_command.h"

#include "check/param_checker.h"
#include "cli/exit_status.h"
#include "cli/input_document.h"

namespace qf::cli {

int CheckCommand::Run(const Options& options, std::ostream& out) {
  const InputDocument document = InputDocument::Open(options.files.at(0), options.model);
  const check::FindingList findings =
      check::ParamChecker::Check(document.ini(), document.model(), document.tree());
  findings.Print(out, document.path());
  return findings.Empty() ? kExitSuccess : kExitFindings;
}

}  // namespace qf::cli
