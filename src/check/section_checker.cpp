#include "check/section_checker.h"

#include <algorithm>
#include <vector>

#include "check/integer_key.h"
#include "ini/integer_text.h"
#include "paramfile/file_keys.h"

namespace qf::check {
namespace {

// The numbers of the item keys of a section: "0", "1", ... in the form a save
// writes them (no sign, no leading zero).
std::vector<std::int32_t> ItemNumbers(const IniFile& ini, std::string_view section) {
  std::vector<std::int32_t> numbers;
  for (const std::string& key : ini.ReadSectionKeys(section)) {
    if (key.empty() || key.front() == '-' || (key.front() == '0' && key.size() > 1)) continue;
    if (const auto number = ParseInteger(key)) numbers.push_back(*number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace

void SectionChecker::Check(const one_param& record, FindingList& findings) const {
  const std::string_view section = record.local_name;
  CheckIntegerKey(section, keys::kEdit, findings);
  records_.CheckEditLevel(record, findings);
  if (record.IsGroup()) return;
  CheckIntegerKey(section, keys::kType, findings);
  records_.CheckType(record, findings);
  CheckListItems(record, findings);
  // Without its key the value is the default, which is checked already.
  records_.CheckValues(record, ini_.HasKey(section, keys::kValue), findings);
}

void SectionChecker::CheckIntegerKey(std::string_view section, const char* key,
                                     FindingList& findings) const {
  if (auto flaw = IntegerKeyFlaw(ini_, section, key)) findings.Add(section, std::move(*flaw));
}

void SectionChecker::CheckListItems(const one_param& record, FindingList& findings) const {
  const std::string_view section = record.local_name;
  const std::vector<std::int32_t> numbers = ItemNumbers(ini_, section);
  if (record.type != ptList) {
    if (!numbers.empty()) {
      findings.Add(section, "list items on type " + std::to_string(record.type) + " are lost");
    }
    return;
  }
  CheckIntegerKey(section, keys::kCount, findings);
  const std::int32_t count =
      std::max(0, ini_.ReadInteger(section, keys::kCount, keys::kDefaultCount));
  const std::string count_text = "Count is " + std::to_string(count) + " but item ";
  // numbers is sorted and without repeats: the first gap is the first missing item.
  std::int32_t expected = 0;
  for (std::int32_t number : numbers) {
    if (number != expected || number >= count) break;
    ++expected;
  }
  if (expected < count)
    findings.Add(section, count_text + std::to_string(expected) + " is missing");
  const auto beyond = std::lower_bound(numbers.begin(), numbers.end(), count);
  if (beyond != numbers.end()) {
    findings.Add(section, count_text + std::to_string(*beyond) + " is present");
  }
}

}  // namespace qf::check
