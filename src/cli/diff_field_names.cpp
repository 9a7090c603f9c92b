/*
 * Maps each compared record field and header field to the label diff prints. FieldKey and
 * HeaderKey give the file's key names for the text output, mostly from the shared keys constants.
 * FieldJsonName gives the snake_case names of the JSON output. Each switch has one case per
 * enumerator, so a new field needs a label in all three.
 */
#include "cli/diff_field_names.h"

#include "paramfile/file_keys.h"

namespace qf::cli {

const char* FieldKey(RecordField field) {
  switch (field) {
    case RecordField::kLocalName:
      // The internal name has no key of its own in the file, so the text output uses a literal
      // label here.
      return "Local name";
    case RecordField::kParamName:
      return keys::kName;
    case RecordField::kType:
      return keys::kType;
    case RecordField::kEdit:
      return keys::kEdit;
    case RecordField::kDim:
      return keys::kDim;
    case RecordField::kDefaultValue:
      return keys::kDefault;
    case RecordField::kValue:
      return keys::kValue;
    case RecordField::kMin:
      return keys::kMin;
    case RecordField::kMax:
      return keys::kMax;
    case RecordField::kIndex:
      return keys::kIndex;
    case RecordField::kList:
      // The item list likewise gets a literal label rather than a keys constant.
      return "Items";
  }
  // Reached only for a value outside the enumerators. The empty label keeps callers from streaming
  // a null pointer.
  return "";
}

const char* FieldJsonName(RecordField field) {
  switch (field) {
    case RecordField::kLocalName:
      return "local_name";
    case RecordField::kParamName:
      return "param_name";
    case RecordField::kType:
      return "type";
    case RecordField::kEdit:
      return "edit";
    case RecordField::kDim:
      return "dim";
    case RecordField::kDefaultValue:
      return "default_value";
    case RecordField::kValue:
      return "value";
    case RecordField::kMin:
      return "min";
    case RecordField::kMax:
      return "max";
    case RecordField::kIndex:
      return "index";
    case RecordField::kList:
      return "list";
  }
  return "";
}

const char* HeaderKey(HeaderField field) {
  switch (field) {
    case HeaderField::kFileName:
      return keys::kFileName;
    case HeaderField::kCaption:
      return keys::kCaption;
    case HeaderField::kVersion:
      return keys::kVersion;
    case HeaderField::kSystemCode:
      return keys::kSystemCode;
  }
  return "";
}

}  // namespace qf::cli
