/*
 * Collects findings per section, keeping at most kMaxOfAKind of each kind, where a kind is the
 * message with quoted texts and digit runs blanked. Findings past the cap are only counted. Print
 * reports each count right after the last kept finding of its kind.
 */
#include "check/finding_list.h"

#include "check/display_text.h"
#include "paramfile/display_path.h"

namespace qf::check {

void FindingList::Add(std::string_view section, std::string message, const char* field) {
  KindCount& kind = kinds_[KindOf(message)];
  if (kind.kept == kMaxOfAKind) {
    ++kind.omitted;
    return;
  }
  ++kind.kept;
  kind.last_kept = findings_.size();
  findings_.push_back({std::string(section), std::move(message), nullptr, field});
}

// Gives every finding added from index first onward the same node.
void FindingList::SetNode(std::size_t first, const ParamNode* node) {
  for (std::size_t i = first; i < findings_.size(); ++i) findings_[i].node = node;
}

std::size_t FindingList::Omitted() const {
  std::size_t omitted = 0;
  for (const auto& [kind, count] : kinds_) omitted += count.omitted;
  return omitted;
}

void FindingList::Print(std::ostream& out, std::string_view file) const {
  std::vector<std::size_t> more_after(findings_.size(), 0);
  for (const auto& [kind, count] : kinds_) {
    // last_kept moves with each kept finding, so the omitted count lands after the final kept one
    // of that kind.
    if (count.omitted > 0) more_after[count.last_kept] = count.omitted;
  }
  const std::string shown_file = DisplayPath(file);
  for (std::size_t i = 0; i < findings_.size(); ++i) {
    const Finding& finding = findings_[i];
    out << shown_file << ": [" << DisplayText(finding.section) << "] " << finding.message << '\n';
    if (more_after[i] > 0) {
      out << shown_file << ": " << more_after[i] << " more findings like the one above\n";
    }
  }
}

std::string FindingList::KindOf(std::string_view message) {
  std::string kind;
  for (std::size_t i = 0; i < message.size(); ++i) {
    const char c = message[i];
    if (c == '"') {
      // Quoted texts escape their quotes and backslashes (QuotedText).
      for (++i; i < message.size() && message[i] != '"'; ++i) {
        // A backslash skips the next byte, so an escaped quote does not end the quoted text.
        if (message[i] == '\\') ++i;
      }
      kind += "\"\"";
    } else if (c >= '0' && c <= '9') {
      if (kind.empty() || kind.back() != '#') kind.push_back('#');
    } else {
      kind.push_back(c);
    }
  }
  return kind;
}

}  // namespace qf::check
