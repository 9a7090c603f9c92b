#include "cli/diff_command.h"

#include "cli/diff_json_writer.h"
#include "cli/diff_text_writer.h"
#include "cli/exit_status.h"
#include "cli/input_document.h"
#include "compare/file_comparison.h"

namespace qf::cli {
namespace {

// Only the header and the tree are compared: the parsed file goes before the
// next one is read, so that two files cost little more than two trees.
InputDocument OpenTree(const std::string& path, std::optional<int> model) {
  InputDocument document = InputDocument::Open(path, model);
  document.ReleaseIni();
  return document;
}

ComparedFile Side(const InputDocument& document) {
  return {document.header(), document.system_code(), document.tree()};
}

}  // namespace

int DiffCommand::Run(const Options& options, std::ostream& out) {
  const std::optional<int> second_model = options.model2_given ? options.model2 : options.model;
  const InputDocument first = OpenTree(options.files.at(0), options.model);
  const InputDocument second = OpenTree(options.files.at(1), second_model);
  // A model named for a file says which model it is for, so its QF is no
  // longer a difference: a file and its conversion to another model compare
  // equal when both models are named.
  CompareOptions compare;
  compare.compare_system_code = !options.model && !second_model;
  const FileComparison comparison = FileComparison::Compare(Side(first), Side(second), compare);
  if (options.json) {
    DiffJsonWriter(out).Write(first, second, comparison);
  } else {
    DiffTextWriter(out).Write(first, second, comparison);
  }
  return comparison.Equal() ? kExitSuccess : kExitFindings;
}

}  // namespace qf::cli
