#include "check/section_checker.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "check/display_text.h"
#include "check/integer_key.h"
#include "check/typed_value.h"
#include "ini/integer_text.h"
#include "model/system_version.h"
#include "paramfile/file_keys.h"

namespace qf::check {
namespace {

// The numbers of the item keys of a section: "0", "1", ... in the form a save
// writes them (no sign, no leading zero).
std::vector<std::int32_t> ItemNumbers(const IniFile& ini, const std::string& section) {
  std::vector<std::int32_t> numbers;
  for (const std::string& key : ini.ReadSectionKeys(section)) {
    if (key.empty() || key.front() == '-' || (key.front() == '0' && key.size() > 1)) continue;
    if (const auto number = ParseInteger(key)) numbers.push_back(*number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

struct ValueText {
  const char* key;
  const std::string& text;
};

}  // namespace

void SectionChecker::Check(const one_param& record, FindingList& findings) const {
  const std::string& section = record.local_name;
  CheckIntegerKey(section, keys::kEdit, findings);
  CheckEditLevel(record, findings);
  if (record.IsGroup()) return;
  CheckIntegerKey(section, keys::kType, findings);
  if (record.type < 0 || record.type >= kParamTypeCount) {
    findings.Add(section, "type " + std::to_string(record.type) + " is outside 0 to 8");
  }
  CheckListItems(record, findings);
  CheckValues(record, findings);
}

void SectionChecker::CheckIntegerKey(const std::string& section, const char* key,
                                     FindingList& findings) const {
  if (auto flaw = IntegerKeyFlaw(ini_, section, key)) findings.Add(section, std::move(*flaw));
}

void SectionChecker::CheckEditLevel(const one_param& record, FindingList& findings) const {
  if (record.edit >= 0 && record.edit < EditLevelCount(model_)) return;
  findings.Add(record.local_name, "edit level " + std::to_string(record.edit) +
                                      " is not offered by model " +
                                      std::string(VersionName(model_)));
}

void SectionChecker::CheckListItems(const one_param& record, FindingList& findings) const {
  const std::string& section = record.local_name;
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

void SectionChecker::CheckValues(const one_param& record, FindingList& findings) const {
  const std::optional<TypedValue> type = TypedValue::ForType(record.type);
  if (!type) return;
  const std::string& section = record.local_name;
  std::vector<ValueText> texts = {
      {keys::kMin, record.min}, {keys::kMax, record.max}, {keys::kDefault, record.default_value}};
  // Without its key the value is the default, which is checked already.
  if (ini_.HasKey(section, keys::kValue)) texts.push_back({keys::kValue, record.value});
  for (const ValueText& value : texts) {
    if (value.text.empty() || type->Parse(value.text)) continue;
    findings.Add(section, std::string(value.key) + ' ' + QuotedText(value.text) +
                              " does not parse as " + std::string(type->TypeName()));
  }
  const std::optional<double> min = type->Parse(record.min);
  const std::optional<double> max = type->Parse(record.max);
  for (std::size_t i = 2; i < texts.size(); ++i) {
    const std::optional<double> number = type->Parse(texts[i].text);
    if (!number) continue;
    const std::string shown = std::string(texts[i].key) + ' ' + QuotedText(texts[i].text);
    if (min && *number < *min) {
      findings.Add(section, shown + " is below Min " + QuotedText(record.min));
    }
    if (max && *number > *max) {
      findings.Add(section, shown + " is above Max " + QuotedText(record.max));
    }
  }
}

}  // namespace qf::check
