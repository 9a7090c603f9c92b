// The keys of the header section that a comparison looks at.
#pragma once

#include <cstdint>
#include <vector>

#include "compare/compared_file.h"

namespace qf {

// In the order of the header section.
enum class HeaderField : std::uint8_t { kFileName, kCaption, kVersion, kSystemCode };

// The header keys whose values differ; texts byte by byte.
std::vector<HeaderField> DifferingHeaderFields(const ComparedFile& first,
                                               const ComparedFile& second,
                                               const CompareOptions& options);

}  // namespace qf
