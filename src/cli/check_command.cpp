#include "cli/check_command.h"

#include "cli/exit_status.h"
#include "cli/input_document.h"
#include "cli/param_checker.h"

namespace qf::cli {

int CheckCommand::Run(const Options& options, std::ostream& out) {
  const InputDocument document = InputDocument::Open(options.files.at(0), options.model);
  const FindingList findings = ParamChecker::Check(document);
  findings.Print(out, document.path());
  return findings.Empty() ? kExitSuccess : kExitFindings;
}

}  // namespace qf::cli
