// Large buffers of a load and a save in pages of 2 MiB where the system
// offers them on request. On a virtual machine the first touch of every 4 KiB
// page can cost more than the work done in it: a file of 100,000 parameters
// touched 20,000 pages, half of its conversion time.
#pragma once

#include <cstddef>

namespace qf {

// Asks for large pages in the 2 MiB-aligned part of a buffer not yet touched.
// Only a hint: nothing happens where the system does not take it, and a
// buffer smaller than a large page is left alone.
void AdviseHugePages(void* data, std::size_t bytes) noexcept;

}  // namespace qf
