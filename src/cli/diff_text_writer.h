// qfparams diff for people: one line per difference, in the tree order of the
// first file, then a summary line.
//   [Name] QF: 200 -> 300
//   [Main.a] only in first: Котёл
//   [Main.b] only in second: "Насос 2"
//   [Main.boiler.t_out] Value: 70 -> 72.5
//   [Main.a.t] moved to Main.b.t
//   summary: header 1, only in first 1, only in second 1, changed 2 (moved 1)
// Texts are shown as dump shows local names: bare, or quoted when empty or
// holding a blank or a quote, so " -> " always parts the two values.
#pragma once

#include <ostream>
#include <string_view>

#include "cli/input_document.h"
#include "compare/file_comparison.h"

namespace qf::cli {

class DiffTextWriter {
 public:
  explicit DiffTextWriter(std::ostream& out) : out_(out) {}

  void Write(const InputDocument& first, const InputDocument& second,
             const FileComparison& comparison);

 private:
  void WriteHeaderField(const InputDocument& first, const InputDocument& second, HeaderField field);
  void WriteRecord(const RecordDifference& difference);
  void WriteField(const RecordDifference& difference, RecordField field);
  void WriteSection(std::string_view local_name);
  void WriteSummary(const ComparisonCounts& counts);

  std::ostream& out_;
};

}  // namespace qf::cli
