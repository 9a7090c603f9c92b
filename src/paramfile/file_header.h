// The header section of the parameter file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ini/ini_file.h"

namespace qf {

struct FileHeader {
  std::string file_name;     // data file of the target system
  std::string caption;       // Windows-1251; stored in KOI8-R
  std::int32_t version = 0;  // carried through, never interpreted
};

// With the defaults of missing keys: "pivel.dat", "Automatic parameters", 2.
FileHeader ReadHeader(const IniFile& ini);
// The value of QF, or nullopt when it is missing or not an integer.
std::optional<std::int32_t> ReadSystemCode(const IniFile& ini);
// Writes FileName, Caption, Version and QF, the code of the given version.
void WriteHeader(IniFile& ini, const FileHeader& header, int version_index);

}  // namespace qf
