// Reading a parameter file from the disk, before anything is replaced.
#pragma once

#include <cstdint>
#include <string>

namespace qf {

// The whole file. A path under which no file exists reads as an empty file.
// Throws FileError for a file that exists but cannot be read (no permission, a
// directory, an I/O error) and for one larger than max_size.
std::string ReadParamFile(const std::string& path, std::uint64_t max_size);

}  // namespace qf
