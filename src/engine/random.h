#pragma once
// The engine's one seeded generator: xoshiro256** seeded through splitmix64, with our own
// range mapping, so a seed gives the same draws with every compiler and standard library
// (the standard distributions differ between libraries).
#include <array>
#include <cstdint>

#include "platform/services.h"

namespace kelso {

// Maps the top 24 bits of a draw onto [min, max] (min <= max) in 2^24 - 1 equal steps: all
// zeros give min, all ones give max.
float floatFromBits(std::uint64_t bits, float min, float max);

class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);

  // [min, max); reversed bounds give max + 1 to min; equal bounds give min without drawing.
  int range(int min, int max) override;
  // [min, max] with both ends reachable; reversed bounds give the same interval; equal bounds
  // give min without drawing.
  float rangeF(float min, float max) override;

  std::uint64_t next();

 private:
  // Uniform in [0, n) for 0 < n <= 2^32, without modulo bias.
  std::uint64_t below(std::uint64_t n);

  std::array<std::uint64_t, 4> s_;
};

}  // namespace kelso
