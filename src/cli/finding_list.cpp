/*
 * Collects check findings in the order they are added and prints each on one line, with the
 * section passed through DisplayText; for example, "params.ini: [Main.a] message".
 */
#include "cli/finding_list.h"

#include "cli/display_text.h"

namespace qf::cli {

void FindingList::Add(std::string_view section, std::string message) {
  findings_.push_back({std::string(section), std::move(message)});
}

void FindingList::Print(std::ostream& out, std::string_view file) const {
  for (const Finding& finding : findings_) {
    out << file << ": [" << DisplayText(finding.section) << "] " << finding.message << '\n';
  }
}

}  // namespace qf::cli
