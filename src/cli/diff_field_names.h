// The names under which qfparams diff shows a difference: the file's keys in
// the text form, the record's field names (as dump --json has them) in JSON.
#pragma once

#include "compare/header_field.h"
#include "compare/record_field.h"

namespace qf::cli {

// "Name", "Type", "Edit", "Dim", "Default", "Value", "Min", "Max", "Index",
// "Items"; "Local name" for the internal name.
const char* FieldKey(RecordField field);
// "local_name", "param_name", "type", ... "list".
const char* FieldJsonName(RecordField field);
// "FileName", "Caption", "Version", "QF".
const char* HeaderKey(HeaderField field);

}  // namespace qf::cli
