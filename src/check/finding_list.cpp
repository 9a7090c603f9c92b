#include "check/finding_list.h"

#include "check/display_text.h"

namespace qf::check {

void FindingList::Add(std::string_view section, std::string message, const char* field) {
  findings_.push_back({std::string(section), std::move(message), nullptr, field});
}

void FindingList::SetNode(std::size_t first, const ParamNode* node) {
  for (std::size_t i = first; i < findings_.size(); ++i) findings_[i].node = node;
}

void FindingList::Print(std::ostream& out, std::string_view file) const {
  for (const Finding& finding : findings_) {
    out << file << ": [" << DisplayText(finding.section) << "] " << finding.message << '\n';
  }
}

}  // namespace qf::check
