/*
 * Writes the diff result as text lines, each headed by a section in brackets. Header differences
 * come first under the header section, then record differences in comparison order, then one
 * summary line. Values go through NameText, so they are quoted when needed, and section names go
 * through DisplayText. A changed record gives one line per differing field, each repeating its
 * section.
 */
#include "cli/diff_text_writer.h"

#include <string>

#include "check/display_text.h"
#include "cli/diff_field_names.h"
#include "paramfile/file_keys.h"

namespace qf::cli {

using check::DisplayText;
using check::NameText;

namespace {

std::string HeaderValue(const InputDocument& document, HeaderField field) {
  switch (field) {
    case HeaderField::kFileName:
      return NameText(document.header().file_name);
    case HeaderField::kCaption:
      return NameText(document.header().caption);
    case HeaderField::kVersion:
      return std::to_string(document.header().version);
    case HeaderField::kSystemCode:
      // Missing, or not an integer.
      return document.system_code() ? std::to_string(*document.system_code()) : "none";
  }
  return {};
}

std::string ItemsText(const one_param& record) {
  std::string text = "[";
  for (std::size_t i = 0; i < record.ItemCount(); ++i) {
    if (i > 0) text += ", ";
    // Items are joined with ", " inside brackets; for example, items a and "b c" give [a, "b c"].
    text += NameText((*record.list)[i]);
  }
  return text + "]";
}

std::string FieldValue(const one_param& record, RecordField field) {
  switch (field) {
    case RecordField::kLocalName:
      return NameText(record.local_name);
    case RecordField::kParamName:
      return NameText(record.param_name);
    case RecordField::kType:
      // Type and edit are integers and are printed bare.
      return std::to_string(record.type);
    case RecordField::kEdit:
      return std::to_string(record.edit);
    case RecordField::kDim:
      return NameText(record.dim);
    case RecordField::kDefaultValue:
      return NameText(record.default_value);
    case RecordField::kValue:
      return NameText(record.value);
    case RecordField::kMin:
      return NameText(record.min);
    case RecordField::kMax:
      return NameText(record.max);
    case RecordField::kIndex:
      return NameText(record.index);
    case RecordField::kList:
      return ItemsText(record);
  }
  return {};
}

}  // namespace

void DiffTextWriter::Write(const InputDocument& first, const InputDocument& second,
                           const FileComparison& comparison) {
  for (const HeaderField field : comparison.Header()) WriteHeaderField(first, second, field);
  for (const RecordDifference& difference : comparison.Records()) WriteRecord(difference);
  WriteSummary(comparison.Counts());
}

void DiffTextWriter::WriteHeaderField(const InputDocument& first, const InputDocument& second,
                                      HeaderField field) {
  // Header lines carry the header section in the brackets, so they read like record lines.
  WriteSection(keys::kHeaderSection);
  out_ << HeaderKey(field) << ": " << HeaderValue(first, field) << " -> "
       << HeaderValue(second, field) << '\n';
}

void DiffTextWriter::WriteRecord(const RecordDifference& difference) {
  switch (difference.change) {
    case RecordChange::kOnlyInFirst: {
      const one_param& record = *difference.first->Record();
      // A record found in one file only is headed by its own local name, since the other side has
      // none.
      WriteSection(record.local_name);
      out_ << "only in first: " << NameText(record.param_name) << '\n';
      break;
    }
    case RecordChange::kOnlyInSecond: {
      const one_param& record = *difference.second->Record();
      WriteSection(record.local_name);
      out_ << "only in second: " << NameText(record.param_name) << '\n';
      break;
    }
    case RecordChange::kChanged:
      // Each differing field gets its own line, in RecordField order.
      for (int i = 0; i < kRecordFieldCount; ++i) {
        const auto field = static_cast<RecordField>(i);
        if (difference.fields.Contains(field)) WriteField(difference, field);
      }
      break;
  }
}

void DiffTextWriter::WriteField(const RecordDifference& difference, RecordField field) {
  const one_param& first = *difference.first->Record();
  const one_param& second = *difference.second->Record();
  // Every field line is headed by the first file's local name, so after a move the lines still
  // carry the old name.
  WriteSection(first.local_name);
  // A move replaces the usual "Local name: a -> b" line. A local-name change that is not counted
  // as a move prints in the ordinary form.
  if (field == RecordField::kLocalName && difference.moved) {
    out_ << "moved to " << NameText(second.local_name) << '\n';
    return;
  }
  out_ << FieldKey(field) << ": " << FieldValue(first, field) << " -> " << FieldValue(second, field)
       << '\n';
}

void DiffTextWriter::WriteSection(std::string_view local_name) {
  out_ << '[' << DisplayText(local_name) << "] ";
}

void DiffTextWriter::WriteSummary(const ComparisonCounts& counts) {
  out_ << "summary: ";
  // Moved is left out of the total because moved records are reported as changed records.
  if (counts.header + counts.only_in_first + counts.only_in_second + counts.changed == 0) {
    out_ << "no differences\n";
    return;
  }
  // For example, counts of 1, 1, 1, 2 and 1 give "header 1, only in first 1, only in second 1,
  // changed 2 (moved 1)".
  out_ << "header " << counts.header << ", only in first " << counts.only_in_first
       << ", only in second " << counts.only_in_second << ", changed " << counts.changed
       << " (moved " << counts.moved << ")\n";
}

}  // namespace qf::cli
