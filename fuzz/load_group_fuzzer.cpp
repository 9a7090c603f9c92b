// Loading any bytes in the group layout.
#include <cstddef>
#include <cstdint>

#include "load_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qf::fuzz::LoadAndSave(data, size, 1);
  return 0;
}
