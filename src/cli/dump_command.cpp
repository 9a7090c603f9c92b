/*
 * Runs dump: opens one file in the given or detected model and prints its tree as text, or as JSON
 * with --json. It gives 0 whenever the file was read.
 */
#include "cli/dump_command.h"

#include "cli/exit_status.h"
#include "cli/input_document.h"
#include "cli/tree_json_writer.h"
#include "cli/tree_text_writer.h"

namespace qf::cli {

int DumpCommand::Run(const Options& options, std::ostream& out) {
  const InputDocument document = InputDocument::Open(options.files.at(0), options.model);
  if (options.json) {
    TreeJsonWriter(out).Write(document);
  } else {
    TreeTextWriter(out).Write(document);
  }
  return kExitSuccess;
}

}  // namespace qf::cli
