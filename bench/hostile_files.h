// Files built against the core's own data structures, to measure what the
// worst of them costs: section names that collide in the INI index as it was
// before its hash was keyed (a fixed, invertible function), and small group
// and list files that ask a load for far more than they hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qf::bench {

// `count` different 8-byte section names, all with one hash value under the
// index's former fixed hash; with `colliding` false, random names of the same
// form, for comparison.
std::vector<std::string> SectionNames(std::size_t count, bool colliding, std::uint64_t seed);

// A file of those sections, each with one key.
std::string SectionsFile(const std::vector<std::string>& names);

// Groups that each list the same member (of `name_length` bytes) twice,
// `levels` deep: 2^levels nodes, each named by its whole path.
std::string DoubledMembersFile(int levels, std::size_t name_length);
// A list parameter with Count=16000000 and no items.
std::string HugeCountFile();
// A root group whose member list is `bytes` commas.
std::string CommaListFile(std::size_t bytes);

}  // namespace qf::bench
