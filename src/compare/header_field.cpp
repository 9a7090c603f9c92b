/*
 * Lists the header fields that differ between two compared files, in the order of the header
 * section.
 */
#include "compare/header_field.h"

namespace qf {

std::vector<HeaderField> DifferingHeaderFields(const ComparedFile& first,
                                               const ComparedFile& second,
                                               const CompareOptions& options) {
  std::vector<HeaderField> fields;
  if (first.header.file_name != second.header.file_name) fields.push_back(HeaderField::kFileName);
  if (first.header.caption != second.header.caption) fields.push_back(HeaderField::kCaption);
  if (first.header.version != second.header.version) fields.push_back(HeaderField::kVersion);
  // QF is compared as an optional: missing and non-integer values are both nullopt and so equal,
  // while a number and a missing QF differ.
  if (options.compare_system_code && first.system_code != second.system_code) {
    fields.push_back(HeaderField::kSystemCode);
  }
  return fields;
}

}  // namespace qf
