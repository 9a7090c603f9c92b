/*
 * Checks the header section: QF must be present and equal the model's SystemCode, and QF and
 * Version must be integers written as a save writes them. QF's findings come before Version's.
 */
#include "check/header_checker.h"

#include <string>

#include "check/integer_key.h"
#include "ini/integer_text.h"
#include "model/system_version.h"
#include "paramfile/file_keys.h"

namespace qf::check {

void HeaderChecker::Check(FindingList& findings) const {
  CheckSystemCode(findings);
  if (auto flaw = IntegerKeyFlaw(ini_, keys::kHeaderSection, keys::kVersion)) {
    findings.Add(keys::kHeaderSection, std::move(*flaw));
  }
}

void HeaderChecker::CheckSystemCode(FindingList& findings) const {
  if (!ini_.HasKey(keys::kHeaderSection, keys::kSystemCode)) {
    findings.Add(keys::kHeaderSection, "QF is missing");
    return;
  }
  const auto code = ParseInteger(ini_.ReadString(keys::kHeaderSection, keys::kSystemCode, ""));
  const std::int32_t expected = SystemCode(model_);
  // A QF that does not parse skips this comparison and is reported by IntegerKeyFlaw below; a
  // mismatch returns early, so one QF gets only one finding.
  if (code && *code != expected) {
    findings.Add(keys::kHeaderSection, "QF " + std::to_string(*code) + " differs from model " +
                                           std::string(VersionName(model_)) + " (" +
                                           std::to_string(expected) + ")");
    return;
  }
  if (auto flaw = IntegerKeyFlaw(ini_, keys::kHeaderSection, keys::kSystemCode)) {
    findings.Add(keys::kHeaderSection, std::move(*flaw));
  }
}

}  // namespace qf::check
