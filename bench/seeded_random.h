// A small random source whose sequence depends on the seed alone (splitmix64),
// so that a generated file is the same on every machine and library version.
#pragma once

#include <cstdint>

namespace qf::bench {

class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number from 0 to bound - 1; bound > 0.
  std::uint32_t Below(std::uint32_t bound) {
    return static_cast<std::uint32_t>((Next() >> 32) * bound >> 32);
  }
  // True with the given chance in a thousand.
  bool PerMille(std::uint32_t chance) { return Below(1000) < chance; }

 private:
  std::uint64_t state_;
};

}  // namespace qf::bench
