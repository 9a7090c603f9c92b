// Section and key names of the parameter file, and the defaults of its keys.
#pragma once

#include <cstdint>

namespace qf::keys {

// Header section.
inline constexpr const char* kHeaderSection = "Name";
inline constexpr const char* kFileName = "FileName";
inline constexpr const char* kCaption = "Caption";  // KOI8-R
inline constexpr const char* kVersion = "Version";
inline constexpr const char* kSystemCode = "QF";

// Index section of the flat layout: key local_name, value param_name (KOI8-R).
inline constexpr const char* kIndexSection = "Param";
// Root section of the group layout.
inline constexpr const char* kRootSection = "Main";

// Keys of group and parameter sections.
inline constexpr const char* kName = "Name";  // KOI8-R
inline constexpr const char* kEdit = "Edit";
inline constexpr const char* kGroup = "Group";
inline constexpr const char* kType = "Type";
inline constexpr const char* kMin = "Min";
inline constexpr const char* kMax = "Max";
inline constexpr const char* kDefault = "Default";
inline constexpr const char* kDim = "Dim";  // KOI8-R
inline constexpr const char* kIndex = "Index";
inline constexpr const char* kValue = "Value";
inline constexpr const char* kCount = "Count";
// The list items follow under the keys "0", "1", ... (KOI8-R).

inline constexpr const char* kDefaultFileName = "pivel.dat";
inline constexpr const char* kDefaultCaption = "Automatic parameters";
inline constexpr std::int32_t kDefaultVersion = 2;
inline constexpr const char* kDefaultName = "No name";
inline constexpr std::int32_t kDefaultEdit = 1;
inline constexpr std::int32_t kDefaultType = 1;
inline constexpr std::int32_t kDefaultCount = 0;

inline constexpr char kMemberSeparator = ',';
inline constexpr char kPathSeparator = '.';

}  // namespace qf::keys
