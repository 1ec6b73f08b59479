#pragma once
// Numbers from command lines and scripts: the whole text must be the number, "." is the decimal
// point whatever the locale, and infinities and NaN are refused.
#include <optional>
#include <string>
#include <string_view>

namespace kelso::headless {

// The longest game time a run or a script line may name: about eleven days at 60 frames a second,
// far beyond any test, and small enough that frame numbers never overflow.
inline constexpr double kMaxSeconds = 1e6;

std::optional<double> parseFinite(std::string_view text);
std::optional<float> parseFiniteFloat(std::string_view text);
std::optional<unsigned long long> parseUnsigned(std::string_view text);

// The shortest text that parseFinite (parseFiniteFloat) reads back as exactly `value`.
std::string shortestText(double value);
std::string shortestText(float value);

}  // namespace kelso::headless
