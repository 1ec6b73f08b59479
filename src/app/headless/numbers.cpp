/*
 * Turns text into numbers and back. Every parser goes through parseWhole, and the two
 * floating-point ones then refuse infinities and NaN; shortestText hands its value to the
 * platform's decimal writer.
 */
#include "app/headless/numbers.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "platform/decimal.h"

namespace kelso::headless {

namespace {
// Integers use from_chars, which skips no spaces and takes no sign for an unsigned type, so "-1"
// is refused. It also stops quietly at the first foreign character: "12x" reads 12 but leaves ptr
// before the end, hence the last test.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
  T value{};
  if constexpr (std::is_integral_v<T>) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  } else if (readDecimal(text, value) != DecimalFault::none) {
    return std::nullopt;
  }
  return value;
}
}  // namespace

std::optional<double> parseFinite(std::string_view text) {
  auto v = parseWhole<double>(text);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::optional<float> parseFiniteFloat(std::string_view text) {
  auto v = parseWhole<float>(text);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::optional<unsigned long long> parseUnsigned(std::string_view text) {
  return parseWhole<unsigned long long>(text);
}

std::string shortestText(double value) {
  return shortestDecimal(value);
}

std::string shortestText(float value) {
  return shortestDecimal(value);
}

}  // namespace kelso::headless
