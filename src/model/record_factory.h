// The records the tree commands make, with their internal names.
#pragma once

#include <memory>
#include <string>

#include "model/one_param.h"

namespace qf {

// Windows-1251 texts of the new records' display names.
extern const char* const kNewGroupName;      // "Новая группа"
extern const char* const kNewParameterName;  // "Новый параметр"

// "Main" for the first node of an empty tree; the selected record's name
// followed by ".new_name"; "no_name" when nothing is selected.
std::string NewGroupLocalName(bool tree_empty, const one_param* selected);
// "no_name" under QF7A (or with nothing selected); otherwise the selected
// record's name followed by ".new_name".
std::string NewParamLocalName(int version_index, const one_param* selected);

std::unique_ptr<one_param> MakeNewGroup(std::string local_name);
std::unique_ptr<one_param> MakeNewParam(std::string local_name);

}  // namespace qf
