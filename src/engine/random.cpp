#include "engine/random.h"

#include <algorithm>
#include <utility>

namespace kelso {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
  // splitmix64 never yields four zero words, the one state xoshiro cannot leave.
  for (auto& word : s_) word = splitmix64(seed);
}

std::uint64_t SeededRandom::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

std::uint64_t SeededRandom::below(std::uint64_t n) {
  // Lemire's multiply-and-shift on 32 random bits, rejecting the few low products that would
  // favour some results.
  const std::uint64_t threshold = ((std::uint64_t{1} << 32) - n) % n;
  for (;;) {
    const std::uint64_t product = (next() >> 32) * n;
    if ((product & 0xffffffffULL) >= threshold) return product >> 32;
  }
}

int SeededRandom::range(int min, int max) {
  if (min == max) return min;
  // Reversed bounds: (max, min], that is from max + 1 to min.
  const std::int64_t low = min < max ? std::int64_t{min} : std::int64_t{max} + 1;
  const std::int64_t count = min < max ? std::int64_t{max} - min : std::int64_t{min} - max;
  return static_cast<int>(low + static_cast<std::int64_t>(below(static_cast<std::uint64_t>(count))));
}

float floatFromBits(std::uint64_t bits, float min, float max) {
  // 2^24 - 1 steps rather than 2^24, so that both ends come up.
  constexpr std::uint64_t kSteps = (std::uint64_t{1} << 24) - 1;
  const std::uint64_t k = bits >> 40;
  if (k == 0) return min;
  if (k == kSteps) return max;
  const double t = static_cast<double>(k) / static_cast<double>(kSteps);
  const auto value = static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * t);
  return std::clamp(value, min, max);
}

float SeededRandom::rangeF(float min, float max) {
  if (min == max) return min;
  if (max < min) std::swap(min, max);
  return floatFromBits(next(), min, max);
}

}  // namespace kelso
