// qfparams diff --json: one JSON document,
//   {"equal": bool,
//    "models": {"first": M, "second": M2},
//    "summary": {"header", "only_in_first", "only_in_second", "changed", "moved"},
//    "header": [{"key", "first", "second"}, ...],
//    "records": [{"change": "only_in_first" | "only_in_second", "local_name", "param_name"}
//              | {"change": "changed", "local_name", "moved",
//                 "fields": [{"field", "first", "second"}, ...]}, ...]}
// Records are streamed, so a long list needs no second copy in memory.
#pragma once

#include <ostream>

#include "cli/input_document.h"
#include "compare/file_comparison.h"

namespace qf::cli {

class DiffJsonWriter {
 public:
  explicit DiffJsonWriter(std::ostream& out) : out_(out) {}

  void Write(const InputDocument& first, const InputDocument& second,
             const FileComparison& comparison);

 private:
  void WriteRecord(const RecordDifference& difference);

  std::ostream& out_;
};

}  // namespace qf::cli
