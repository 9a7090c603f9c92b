#include "cli/help_text.h"

namespace qf::cli {

std::string HelpText() {
  return R"(qfparams: look at, convert and check parameter files of the QF automation system.

Usage:
  qfparams dump    [--model M] [--json] FILE
  qfparams convert [--model M] [--to M2] IN OUT
  qfparams check   [--model M] FILE
  qfparams --help | --version

Models (M, M2): QF7A (flat layout), QF7B or QFn (group layout from [Main]), or
auto, the default. auto reads a file as its QF key says: QF/100 - 1 selects
QF7A, QF7B or QFn, any other code no model ("none": flat layout, QF 0); a file
without a readable QF is read as QF7A. An explicit model reads the file in that
model's layout whatever its QF says.

Commands:
  dump      Print the header line, then one line per group or parameter in tree
            order, indented by depth: local name, display name and the fields
            that are not empty. --json prints one JSON document instead.
              qfparams dump params.ini
              qfparams dump --model QFn --json params.ini

  convert   Read IN and write OUT exactly as the editor saves it, in model M2
            (default: the model IN was read in). Converting a file to its own
            model normalizes it. IN is never written; OUT is replaced only once
            the new file is complete, so a failed convert leaves it as it was.
              qfparams convert --to QF7A params.ini params-flat.ini
              qfparams convert params.ini params-normalized.ini

  check     List what would not come back unchanged through a load and a save,
            or looks like a mistake, one finding a line: FILE: [section] message.
              qfparams check params.ini

Exit status: 0 success (for check: no finding); 1 check found something;
2 usage error, unreadable input, a file over the load limits, or a failed write.
Texts are printed in UTF-8.
)";
}

std::string VersionText() {
  return "qfparams " QFPARAMS_VERSION "\n";
}

}  // namespace qf::cli
