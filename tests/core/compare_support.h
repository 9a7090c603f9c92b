// Small trees for the comparison tests, written as rows of depth and record,
// and the comparison rendered one short line per difference.
#pragma once

#include <string>
#include <vector>

#include "compare/file_comparison.h"
#include "test_support.h"

namespace qf::test {

struct Row {
  int depth;
  RecordFields fields;
};

// Each row hangs below the last row one level up; depth 0 is a root.
inline ParamTree Build(const std::vector<Row>& rows) {
  ParamTree tree;
  std::vector<ParamNode*> open;
  for (const Row& row : rows) {
    open.resize(static_cast<std::size_t>(row.depth));
    open.push_back(tree.Attach(row.depth == 0 ? nullptr : open.back(), Make(row.fields)));
  }
  return tree;
}

inline const char* FieldName(RecordField field) {
  static const char* const kNames[kRecordFieldCount] = {
      "local_name", "param_name", "type", "edit",  "dim", "default_value",
      "value",      "min",        "max",  "index", "list"};
  return kNames[static_cast<int>(field)];
}

// "- name" only in the first, "+ name" only in the second, "~ name fields" in
// both, with "moved to NAME" for a move.
inline std::vector<std::string> Render(const FileComparison& comparison) {
  std::vector<std::string> lines;
  for (const RecordDifference& difference : comparison.Records()) {
    switch (difference.change) {
      case RecordChange::kOnlyInFirst:
        lines.push_back("- " + difference.first->Record()->local_name);
        break;
      case RecordChange::kOnlyInSecond:
        lines.push_back("+ " + difference.second->Record()->local_name);
        break;
      case RecordChange::kChanged: {
        std::string line = "~ " + difference.first->Record()->local_name;
        if (difference.moved) line += " moved to " + difference.second->Record()->local_name;
        for (int i = 0; i < kRecordFieldCount; ++i) {
          const auto field = static_cast<RecordField>(i);
          if (difference.fields.Contains(field)) line += std::string(" ") + FieldName(field);
        }
        lines.push_back(line);
        break;
      }
    }
  }
  return lines;
}

}  // namespace qf::test
