/*
 * Checks one record with no file at hand: its edit level against EditLevelCount of the model, its
 * type against kParamTypeCount, and its Min, Max, Default and Value texts against the parser
 * TypedValue gives for the type. Each finding files under the record's local name and names its
 * key as field.
 */
#include "check/record_checker.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "check/display_text.h"
#include "check/typed_value.h"
#include "model/system_version.h"
#include "paramfile/file_keys.h"

namespace qf::check {
namespace {

struct ValueText {
  const char* key;
  std::string_view text;
};

}  // namespace

void RecordChecker::CheckEditLevel(const one_param& record, FindingList& findings) const {
  // Valid levels run from 0 to EditLevelCount(model) - 1; for a count of 3, both 3 and -1 are
  // reported.
  if (record.edit >= 0 && record.edit < EditLevelCount(model_)) return;
  findings.Add(record.local_name,
               "edit level " + std::to_string(record.edit) + " is not offered by model " +
                   std::string(VersionName(model_)),
               keys::kEdit);
}

void RecordChecker::CheckType(const one_param& record, FindingList& findings) const {
  if (record.type < 0 || record.type >= kParamTypeCount) {
    findings.Add(record.local_name, "type " + std::to_string(record.type) + " is outside 0 to 8",
                 keys::kType);
  }
}

void RecordChecker::CheckValues(const one_param& record, bool with_value,
                                FindingList& findings) const {
  const std::optional<TypedValue> type = TypedValue::ForType(record.type);
  // Type 6 and codes outside 0 to 8 have no parser, so their values are not checked.
  if (!type) return;
  const std::string_view section = record.local_name;
  // Checked for every record of a document: no allocation unless something is found.
  const std::array<ValueText, 4> texts = {{{keys::kMin, record.min},
                                           {keys::kMax, record.max},
                                           {keys::kDefault, record.default_value},
                                           {keys::kValue, record.value}}};
  const std::size_t count = with_value ? 4 : 3;
  for (std::size_t i = 0; i < count; ++i) {
    const ValueText& value = texts[i];
    // An empty text is never a finding.
    if (value.text.empty() || type->Parse(value.text)) continue;
    findings.Add(section,
                 std::string(value.key) + ' ' + QuotedText(value.text) + " does not parse as " +
                     std::string(type->TypeName()),
                 value.key);
  }
  const std::optional<double> min = type->Parse(record.min);
  const std::optional<double> max = type->Parse(record.max);
  // Each limit is used only if it parsed; with neither there is nothing to compare.
  if (!min && !max) return;
  // Starting at index 2 compares only Default and, with with_value, Value against the limits; Min
  // is never compared with Max.
  for (std::size_t i = 2; i < count; ++i) {
    const std::optional<double> number = type->Parse(texts[i].text);
    if (!number) continue;
    const auto shown = [&] { return std::string(texts[i].key) + ' ' + QuotedText(texts[i].text); };
    if (min && *number < *min) {
      findings.Add(section, shown() + " is below Min " + QuotedText(record.min), texts[i].key);
    }
    if (max && *number > *max) {
      findings.Add(section, shown() + " is above Max " + QuotedText(record.max), texts[i].key);
    }
  }
}

}  // namespace qf::check
