// Loading any bytes in one layout: the load either keeps to its limits or stops
// with LoadError, and whatever it built can be saved.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qf::fuzz {

void LoadAndSave(const std::uint8_t* data, std::size_t size, int version_index);

}  // namespace qf::fuzz
