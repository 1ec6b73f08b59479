#include "platform/decimal.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace kelso {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool sameWord(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if ((text[i] | 0x20) != word[i]) return false;
  return true;
}

// "inf", "infinity", "nan" or "nan(chars)", any case, as std::from_chars reads them.
bool isWord(std::string_view t) {
  if (sameWord(t, "inf") || sameWord(t, "infinity") || sameWord(t, "nan")) return true;
  if (t.size() < 5 || !sameWord(t.substr(0, 4), "nan(") || t.back() != ')') return false;
  for (char c : t.substr(4, t.size() - 5))
    if (!isDigit(c) && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z') && c != '_') return false;
  return true;
}

// Checks the number's shape; `nonZero` tells whether a digit of its mantissa is not 0.
bool wellFormed(std::string_view t, DecimalForm form, bool& nonZero) {
  size_t i = 0, digits = 0;
  nonZero = false;
  auto takeDigits = [&] {
    for (; i < t.size() && isDigit(t[i]); ++i, ++digits) nonZero |= t[i] != '0';
  };
  takeDigits();
  if (i < t.size() && t[i] == '.') {
    ++i;
    takeDigits();
  }
  if (digits == 0) return false;
  if (form == DecimalForm::general && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t start = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    if (i == start) return false;
  }
  return i == t.size();
}

// The C library reads and writes the locale's decimal point; ours is always ".".
char localePoint() {
  const char* p = std::localeconv()->decimal_point;
  return p && p[0] ? p[0] : '.';
}

void replacePoint(std::string& s, char from, char to) {
  if (from != to)
    for (char& c : s)
      if (c == from) c = to;
}
void toLocalePoint(std::string& s) {
  replacePoint(s, '.', localePoint());
}
void fromLocalePoint(std::string& s) {
  replacePoint(s, localePoint(), '.');
}

template <class T>
T strtoT(const char* s) {
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(s, nullptr);
  else
    return std::strtod(s, nullptr);
}

template <class T>
DecimalFault read(std::string_view text, T& out, DecimalForm form) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view body = negative ? text.substr(1) : text;
  if (isWord(body)) {
    const T v = (body[0] | 0x20) == 'i' ? std::numeric_limits<T>::infinity() : std::numeric_limits<T>::quiet_NaN();
    out = negative ? -v : v;
    return DecimalFault::none;
  }
  bool nonZero = false;
  if (!wellFormed(body, form, nonZero)) return DecimalFault::invalid;
  std::string copy(text);
  toLocalePoint(copy);
  const T v = strtoT<T>(copy.c_str());
  if (std::isinf(v) || (v == 0 && nonZero)) return DecimalFault::outOfRange;
  out = v;
  return DecimalFault::none;
}

// A finite value as digits d1 d2 ... dn (no sign) times 10^(exponent - n + 1).
struct Digits {
  std::string digits;
  int exponent = 0;
};

// Splits printf's "%.*e" text ("-1.2345e+06") into its digits and exponent.
Digits fromScientific(std::string text) {
  fromLocalePoint(text);
  Digits d;
  size_t i = text[0] == '-' ? 1 : 0;
  for (; text[i] != 'e'; ++i)
    if (isDigit(text[i])) d.digits += text[i];
  d.exponent = std::atoi(text.c_str() + i + 1);
  return d;
}

std::string toScientific(const Digits& d) {
  std::string s(1, d.digits[0]);
  if (d.digits.size() > 1) s += "." + d.digits.substr(1);
  const int e = std::abs(d.exponent);
  s += d.exponent < 0 ? "e-" : "e+";
  if (e < 10) s += '0';
  return s + std::to_string(e);
}

std::string toFixed(const Digits& d) {
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
  if (n <= d.exponent + 1) return d.digits + std::string(static_cast<size_t>(d.exponent + 1 - n), '0');
  return d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." + d.digits.substr(static_cast<size_t>(d.exponent + 1));
}

// The same number of digits, one unit larger in the last place.
Digits nextUp(Digits d) {
  size_t i = d.digits.size();
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i > 0) {
    ++d.digits[i - 1];
  } else {
    d.digits = "1" + d.digits.substr(0, d.digits.size() - 1);
    ++d.exponent;
  }
  return d;
}

template <class T>
bool readsBackAs(const Digits& d, T value) {
  std::string s = toScientific(d);
  toLocalePoint(s);
  return strtoT<T>(s.c_str()) == std::fabs(value);
}

// The fewest digits that read back as `value`. The nearest n-digit number is the first to try;
// just above a power of two the gap below is half the gap above, so the next one up can read
// back when the nearest does not.
template <class T>
Digits shortestDigits(T value) {
  constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
  Digits d;
  for (int n = 1; n <= kMaxDigits; ++n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", n - 1, static_cast<double>(std::fabs(value)));
    d = fromScientific(buf);
    if (readsBackAs(d, value)) return d;
    if (Digits up = nextUp(d); readsBackAs(up, value)) return up;
  }
  return d;
}

template <class T>
std::string special(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

// An integer in fixed notation is printed exactly, as std::to_chars does, rather than as its
// shortest digits padded with zeros; both have the same length.
std::string exactInteger(double value) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.0f", value);
  return buf;
}

template <class T>
std::string shortest(T value, bool fixedOnly) {
  if (!std::isfinite(value)) return special(value);
  const Digits d = shortestDigits(value);
  const std::string fixed = toFixed(d);
  if (!fixedOnly) {
    std::string scientific = toScientific(d);
    if (scientific.size() < fixed.size()) return (std::signbit(value) ? "-" : "") + scientific;
  }
  if (std::trunc(value) == value) return exactInteger(static_cast<double>(value));
  return (std::signbit(value) ? "-" : "") + fixed;
}

}  // namespace

DecimalFault readDecimal(std::string_view text, double& out, DecimalForm form) {
  return read(text, out, form);
}

DecimalFault readDecimal(std::string_view text, float& out, DecimalForm form) {
  return read(text, out, form);
}

std::string shortestDecimal(double value) {
  return shortest(value, false);
}

std::string shortestDecimal(float value) {
  return shortest(value, false);
}

std::string shortestFixed(float value) {
  return shortest(value, true);
}

}  // namespace kelso
