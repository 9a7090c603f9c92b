// What a save reports while it writes.
#pragma once

#include <cstddef>
#include <functional>

namespace qf {

// Called once per node in tree order with the node's position and the number
// of nodes, so that a caller can show progress.
using WriteProgress = std::function<void(std::size_t position, std::size_t total)>;

}  // namespace qf
