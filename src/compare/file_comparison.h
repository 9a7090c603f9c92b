// The differences between two parameter files: the header keys that differ and,
// in the tree order of the first file, the records only in the first, only in
// the second and in both with fields that differ. Records are matched as
// RecordMatcher says. A record only in the second file is listed where it would
// be taken over: after the first file's match of its previous sibling and that
// one's members, else right after its parent's match.
#pragma once

#include <cstddef>
#include <vector>

#include "compare/compared_file.h"
#include "compare/header_field.h"
#include "compare/record_difference.h"

namespace qf {

struct ComparisonCounts {
  std::size_t header = 0;
  std::size_t only_in_first = 0;
  std::size_t only_in_second = 0;
  std::size_t changed = 0;  // moved ones included
  std::size_t moved = 0;
};

class FileComparison {
 public:
  static FileComparison Compare(const ComparedFile& first, const ComparedFile& second,
                                const CompareOptions& options = {});

  bool Equal() const { return header_.empty() && records_.empty(); }
  const std::vector<HeaderField>& Header() const { return header_; }
  const std::vector<RecordDifference>& Records() const { return records_; }
  ComparisonCounts Counts() const;

 private:
  FileComparison() = default;

  std::vector<HeaderField> header_;
  std::vector<RecordDifference> records_;
};

}  // namespace qf
