/*
 * Holds the fixed texts printed for --help and --version. HelpText is one raw string literal, so
 * its lines, indentation and quotes print exactly as written. Its examples of diff output, JSON
 * layout and exit statuses are kept in step with the writers and ExitStatus by hand only.
 */
#include "cli/help_text.h"

namespace qf::cli {

std::string HelpText() {
  // The raw literal ends at the first )" so the text may hold quotes and backslashes unescaped,
  // but never that closing pair. The exit status paragraph matches ExitStatus: 0 is kExitSuccess,
  // 1 is kExitFindings and 2 is kExitFailure.
  return R"(qfparams: look at, convert and check parameter files of the QF automation system.

Usage:
  qfparams dump    [--model M] [--json] FILE
  qfparams convert [--model M] [--to M2] IN OUT
  qfparams check   [--model M] FILE
  qfparams diff    [--model M] [--model2 M2] [--json] A B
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

  diff      Compare A with B: one line per difference in the tree order of A,
            then a summary line. Records are matched by local name, ASCII case
            aside, and a repeated name by its position among equals. A record
            left over is taken as moved when a leftover of B below its parent's
            match has its member name (the part after the last full stop), or
            when no other leftover on either side has that member name. Order
            alone is no difference, nor whether a record is a group. B is read
            in M2 (default: M); QF is compared only when both models are auto.
              [Name] QF: 200 -> 300
              [Main.a] only in first: Котёл
              [Main.n] only in second: "Насос 2"
              [Main.boiler.t_out] Value: 70 -> 72.5
              [Main.a.t] moved to Main.b.t
              summary: header 1, only in first 1, only in second 1, changed 2 (moved 1)
            Fields: Local name, Name, Type, Edit, Dim, Default, Value, Min, Max,
            Index, Items; header keys: FileName, Caption, Version, QF.
            --json prints one JSON document instead:
              {"equal": bool, "models": {"first": M, "second": M2},
               "summary": {"header": n, "only_in_first": n, "only_in_second": n,
                           "changed": n, "moved": n},
               "header": [{"key": K, "first": v, "second": v}, ...],
               "records": [{"change": "only_in_first" or "only_in_second",
                            "local_name": s, "param_name": s}
                           or {"change": "changed", "local_name": s (A's),
                               "moved": bool, "fields": [{"field": F,
                               "first": v, "second": v}, ...]}, ...]}
            F is the record's field as in dump --json (local_name, param_name,
            type, edit, dim, default_value, value, min, max, index, list); texts
            are strings, type, edit, Version and QF numbers (QF null when missing
            or not an integer), list an array of strings.
              qfparams diff running.ini reference.ini
              qfparams diff --model QF7B --model2 QF7A --json params.ini flat.ini

Exit status: 0 success (for check: no finding; for diff: equal files); 1 check
found something or diff a difference;
2 usage error, unreadable input, a file over the load limits, or a failed write.
Texts are printed in UTF-8.
)";
}

std::string VersionText() {
  // QFPARAMS_VERSION must expand to a string literal, because it is joined to its neighbours by
  // adjacent-literal concatenation at compile time.
  return "qfparams " QFPARAMS_VERSION "\n";
}

}  // namespace qf::cli
