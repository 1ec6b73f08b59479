// The portable decimal text against the C++ library's std::to_chars and std::from_chars, which
// this build has and the browser's does not: the game's files and dumps must not change.
#include "platform/decimal.h"

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace kelso {
namespace {

// The reference text. With no format given, std::to_chars picks the shorter of plain and exponent
// notation that still reads back exactly; `fixed` forbids the exponent.
template <class T>
std::string library(T v, bool fixed = false) {
  char buf[512];
  auto r = fixed ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed) : std::to_chars(buf, buf + sizeof buf, v);
  // std::to_chars writes no terminating zero, so the end has to come from r.ptr.
  return std::string(buf, r.ptr);
}

// Copies sizeof(T) bytes, so Bits must be at least as wide as T: 32 bits for a float, 64 for a
// double.
template <class T, class Bits>
T fromBits(Bits b) {
  T v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

TEST(Decimal, PrintsWhatTheLibraryPrintsForAnyBitPattern) {
  // A constant seed makes each run test the same patterns, so a failure can be repeated from the
  // bits it prints.
  std::mt19937_64 rng(15);
  for (int i = 0; i < 200000; ++i) {
    // Random bits, unlike random numbers, spread over all exponents and can also give subnormals,
    // infinities and NaNs. The cast keeps the low 32 bits.
    const float f = fromBits<float>(static_cast<uint32_t>(rng()));
    ASSERT_EQ(shortestDecimal(f), library(f)) << "float bits " << std::hex << std::bit_cast<uint32_t>(f);
    // The fixed form is compared for finite values only.
    if (std::isfinite(f)) {
      ASSERT_EQ(shortestFixed(f), library(f, true)) << "float bits " << std::hex << std::bit_cast<uint32_t>(f);
    }
  }
  for (int i = 0; i < 50000; ++i) {
    const double d = fromBits<double>(rng());
    ASSERT_EQ(shortestDecimal(d), library(d)) << "double bits " << std::hex << std::bit_cast<uint64_t>(d);
  }
}

// Powers of two have a narrower gap below than above; small multiples of 1/16 are the game's
// usual positions and times.
TEST(Decimal, PrintsPowersOfTwoAndPlainValuesAsTheLibraryDoes) {
  // The bounds are the whole range of powers of two: 2^-149 is the smallest subnormal float and
  // 2^127 the largest power that fits. The next line does the same for double.
  for (int e = -149; e < 128; ++e) EXPECT_EQ(shortestDecimal(std::ldexp(1.0f, e)), library(std::ldexp(1.0f, e)));
  for (int e = -1074; e < 1024; ++e) EXPECT_EQ(shortestDecimal(std::ldexp(1.0, e)), library(std::ldexp(1.0, e)));
  for (int i = -4000; i <= 4000; ++i) {
    EXPECT_EQ(shortestDecimal(i / 16.0f), library(i / 16.0f));
    EXPECT_EQ(shortestFixed(i / 16.0f), library(i / 16.0f, true));
    // Sixteenths are exact in binary but most tenths are not, so this checks that the shortest
    // text is found: 1 / 10.0 has to print as 0.1, not as its long exact expansion.
    EXPECT_EQ(shortestDecimal(i / 10.0), library(i / 10.0));
  }
  EXPECT_EQ(shortestDecimal(-0.0f), "-0");
  // Exponent form wins by length, 5 characters against the 6 of 0.0001, and its exponent has at
  // least two digits.
  EXPECT_EQ(shortestDecimal(0.0001), "1e-04");
  // Floats near 3e10 are 2048 apart, so the stored value is 30000001024. The fixed form writes
  // that integer in full and does not pad with zeros.
  EXPECT_EQ(shortestFixed(3e10f), "30000001024");
  EXPECT_EQ(shortestDecimal(std::numeric_limits<double>::infinity()), "inf");
}

TEST(Decimal, ReadsTextsAsTheLibraryDoes) {
  // Several texts part float from double. 3.4028236e38 is too large and 1e-46 too small for a
  // float, though both fit a double, and 16777217 is one more than a float can hold exactly, so it
  // rounds to 16777216.
  const char* texts[] = {"0",      "-0",        "1",     "0.1",          ".5",       "5.",
                         "-2.75",  "1e5",       "1E+5",  "2.5e-3",       "1e400",    "1e-400",
                         "1e-310", "1e-40",     "1e-46", "3.4028236e38", "16777217", "0.30000000000000004",
                         "inf",    "-Infinity", "nan",   "nan(1)",       "",         "-",
                         ".",      "+1",        " 1",    "1 ",           "1e",       "1e+",
                         "0x10",   "1.2.3",     "--1",   "1,5",          "e5",       "in",
                         "infx"};
  for (const char* t : texts) {
    const size_t n = std::strlen(t);
    for (auto fmt : {std::chars_format::general, std::chars_format::fixed}) {
      const DecimalForm form = fmt == std::chars_format::fixed ? DecimalForm::fixed : DecimalForm::general;
      // 7 is a marker that no text in the list spells, so an unwanted write shows.
      double want = 7, got = 7;
      float wantF = 7, gotF = 7;
      auto r = std::from_chars(t, t + n, want, fmt);
      auto rf = std::from_chars(t, t + n, wantF, fmt);
      // std::from_chars is content with a valid beginning, so success also needs the end pointer
      // at the end of the text. "1.2.3" stops after 1.2, and "1e5" in fixed form stops before the
      // e; readDecimal has to report both as faults.
      const bool whole = r.ec == std::errc() && r.ptr == t + n, wholeF = rf.ec == std::errc() && rf.ptr == t + n;
      const DecimalFault fault = readDecimal(t, got, form), faultF = readDecimal(t, gotF, form);
      EXPECT_EQ(fault == DecimalFault::none, whole) << '"' << t << '"';
      EXPECT_EQ(faultF == DecimalFault::none, wholeF) << '"' << t << "\" as float";
      EXPECT_EQ(fault == DecimalFault::outOfRange, r.ec == std::errc::result_out_of_range) << '"' << t << '"';
      EXPECT_EQ(faultF == DecimalFault::outOfRange, rf.ec == std::errc::result_out_of_range) << '"' << t << "\" as float";
      // Bits are compared so that -0 and 0 count as different. NaN is left out, so its sign and
      // payload bits are not pinned.
      if (whole && !std::isnan(want)) {
        EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(want)) << t;
      }
      if (wholeF && !std::isnan(wantF)) {
        EXPECT_EQ(std::bit_cast<uint32_t>(gotF), std::bit_cast<uint32_t>(wantF)) << t;
      }
      if (!whole) {
        EXPECT_EQ(got, 7) << "a fault leaves the value as it was: " << t;
      }
    }
  }
}

// Checks the printer and the reader against each other without the library: both text forms of a
// finite float must give back the same bits, the sign of zero included.
TEST(Decimal, ReadsBackEveryPrintedValueExactly) {
  std::mt19937_64 rng(16);
  for (int i = 0; i < 20000; ++i) {
    const float f = fromBits<float>(static_cast<uint32_t>(rng()));
    if (!std::isfinite(f)) continue;
    float back = 0;
    ASSERT_EQ(readDecimal(shortestDecimal(f), back), DecimalFault::none);
    ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(f));
    ASSERT_EQ(readDecimal(shortestFixed(f), back, DecimalForm::fixed), DecimalFault::none);
    ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(f));
  }
}

// A locale with a decimal comma (where the machine has one) changes nothing.
TEST(Decimal, IgnoresTheLocalesDecimalPoint) {
  // Copied into a string because a later setlocale call may overwrite the text it returned. A null
  // argument only asks for the current locale.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma";
  double d = 0;
  const DecimalFault fault = readDecimal("2.5", d);
  const std::string text = shortestDecimal(0.25), fixed = shortestFixed(1.5f);
  // The locale belongs to the whole process, so results are gathered first and the old locale is
  // put back before any check runs.
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_EQ(fault, DecimalFault::none);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(text, "0.25");
  EXPECT_EQ(fixed, "1.5");
}

}  // namespace
}  // namespace kelso
