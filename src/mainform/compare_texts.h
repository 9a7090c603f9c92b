// The texts of the comparison list: the fields named as the window's labels
// name them, and values as the window shows them.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "compare/header_field.h"
#include "compare/record_difference.h"
#include "paramfile/file_header.h"

QString ChangeText(qf::RecordChange change);
QString FieldLabel(qf::RecordField field);
QString FieldText(const qf::one_param& record, qf::RecordField field);
// A record by its text in the tree and its internal name.
QString RecordTitle(const qf::one_param& record);

QString HeaderLabel(qf::HeaderField field);
QString HeaderText(const qf::FileHeader& header, std::optional<std::int32_t> system_code,
                   qf::HeaderField field);
