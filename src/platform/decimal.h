#pragma once
// Decimal text for floating-point numbers, the same on every platform: the browser's C++
// library has no std::to_chars or std::from_chars for float and double, so the game's files,
// dumps and logs use these instead. "." is the decimal point whatever the locale.
#include <string>
#include <string_view>

namespace kelso {

enum class DecimalFault { none, invalid, outOfRange };

// Which texts a read accepts, as std::from_chars does: `general` is -?digits[.digits][e[+-]digits]
// (either side of the point may be empty, not both), `fixed` the same without the exponent;
// both also take "inf", "infinity", "nan" and "nan(chars)" in any case.
enum class DecimalForm { general, fixed };

// Reads the whole of `text` into `out`, rounded to the nearest value; `out` is left as it was
// on a fault. A value too large, or too small to be anything but zero, is out of range.
DecimalFault readDecimal(std::string_view text, double& out, DecimalForm form = DecimalForm::general);
DecimalFault readDecimal(std::string_view text, float& out, DecimalForm form = DecimalForm::general);

// The shortest text that reads back as exactly `value`, in whichever of fixed or scientific
// ("1e+20", "1e-05") notation is shorter, fixed on a tie.
std::string shortestDecimal(double value);
std::string shortestDecimal(float value);
// The same in fixed notation only; an integer is printed exactly.
std::string shortestFixed(float value);

}  // namespace kelso
