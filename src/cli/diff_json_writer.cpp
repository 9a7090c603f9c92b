/*
 * Writes the diff result as one JSON document with nlohmann's ordered_json, so keys come out in
 * the order they are set. The outer object is written by hand. Models, summary and header are
 * built whole and dumped, while each record difference is built and dumped on its own as the loop
 * reaches it. Texts are converted from CP1251 to UTF-8. Type, edit and Version stay JSON numbers,
 * and a QF without a value is null.
 */
#include "cli/diff_json_writer.h"

#include <nlohmann/json.hpp>

#include <string>

#include "cli/diff_field_names.h"
#include "model/system_version.h"
#include "textconv/cp1251.h"

namespace qf::cli {
namespace {

using Json = nlohmann::ordered_json;

// Every byte has a character, so the result is always valid UTF-8.
Json Text(std::string_view cp1251) {
  return Json(Cp1251ToUtf8(cp1251));
}

Json HeaderValue(const InputDocument& document, HeaderField field) {
  switch (field) {
    case HeaderField::kFileName:
      return Text(document.header().file_name);
    case HeaderField::kCaption:
      return Text(document.header().caption);
    case HeaderField::kVersion:
      return document.header().version;
    case HeaderField::kSystemCode:
      // A missing or non-integer QF becomes null, where the text writer prints "none".
      return document.system_code() ? Json(*document.system_code()) : Json(nullptr);
  }
  return nullptr;
}

Json FieldValue(const one_param& record, RecordField field) {
  switch (field) {
    case RecordField::kLocalName:
      return Text(record.local_name);
    case RecordField::kParamName:
      return Text(record.param_name);
    case RecordField::kType:
      return record.type;
    case RecordField::kEdit:
      return record.edit;
    case RecordField::kDim:
      return Text(record.dim);
    case RecordField::kDefaultValue:
      return Text(record.default_value);
    case RecordField::kValue:
      return Text(record.value);
    case RecordField::kMin:
      return Text(record.min);
    case RecordField::kMax:
      return Text(record.max);
    case RecordField::kIndex:
      return Text(record.index);
    case RecordField::kList: {
      Json items = Json::array();
      // The array starts empty, so a record without items gives [] rather than null.
      for (std::size_t i = 0; i < record.ItemCount(); ++i) items.push_back(Text((*record.list)[i]));
      return items;
    }
  }
  return nullptr;
}

Json Summary(const ComparisonCounts& counts) {
  Json summary = Json::object();
  summary["header"] = counts.header;
  summary["only_in_first"] = counts.only_in_first;
  summary["only_in_second"] = counts.only_in_second;
  summary["changed"] = counts.changed;
  summary["moved"] = counts.moved;
  return summary;
}

}  // namespace

void DiffJsonWriter::Write(const InputDocument& first, const InputDocument& second,
                           const FileComparison& comparison) {
  Json models = Json::object();
  // These are the models the files were read in, so a file read with auto shows the model that was
  // detected, not "auto".
  models["first"] = std::string(VersionName(first.model()));
  models["second"] = std::string(VersionName(second.model()));
  Json header = Json::array();
  for (const HeaderField field : comparison.Header()) {
    Json difference = Json::object();
    difference["key"] = HeaderKey(field);
    difference["first"] = HeaderValue(first, field);
    difference["second"] = HeaderValue(second, field);
    header.push_back(std::move(difference));
  }
  // The keys are written in the fixed order equal, models, summary, header, records. The records
  // array is opened here and closed after the loop.
  out_ << "{\"equal\":" << (comparison.Equal() ? "true" : "false")
       << ",\"models\":" << models.dump() << ",\"summary\":" << Summary(comparison.Counts()).dump()
       << ",\"header\":" << header.dump() << ",\"records\":[";
  // A comma goes before every record but the first, since records are streamed one at a time
  // rather than collected into an array.
  bool first_record = true;
  for (const RecordDifference& difference : comparison.Records()) {
    if (!first_record) out_ << ',';
    first_record = false;
    WriteRecord(difference);
  }
  out_ << "]}\n";
}

void DiffJsonWriter::WriteRecord(const RecordDifference& difference) {
  Json record = Json::object();
  // A record found in one file only has one side to read, taken from first for only_in_first and
  // from second otherwise.
  if (difference.change != RecordChange::kChanged) {
    const bool in_first = difference.change == RecordChange::kOnlyInFirst;
    const one_param& only = *(in_first ? difference.first : difference.second)->Record();
    record["change"] = in_first ? "only_in_first" : "only_in_second";
    record["local_name"] = Text(only.local_name);
    record["param_name"] = Text(only.param_name);
    out_ << record.dump();
    return;
  }
  const one_param& first = *difference.first->Record();
  const one_param& second = *difference.second->Record();
  record["change"] = "changed";
  // A changed record is named by the first file's local name. A move shows through "moved" and the
  // local_name entry in "fields".
  record["local_name"] = Text(first.local_name);
  record["moved"] = difference.moved;
  Json fields = Json::array();
  // Fields are visited in RecordField order, so "fields" lists them in that fixed order, whatever
  // order they differ in.
  for (int i = 0; i < kRecordFieldCount; ++i) {
    const auto field = static_cast<RecordField>(i);
    if (!difference.fields.Contains(field)) continue;
    Json entry = Json::object();
    entry["field"] = FieldJsonName(field);
    entry["first"] = FieldValue(first, field);
    entry["second"] = FieldValue(second, field);
    fields.push_back(std::move(entry));
  }
  record["fields"] = std::move(fields);
  out_ << record.dump();
}

}  // namespace qf::cli
