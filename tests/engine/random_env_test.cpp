/*
 * Tests the seeded random generator and the readers of language and date settings. The generator
 * tests use fixed seeds, so their statistical checks give the same result on every run. They cover
 * the bounds of integer and float ranges, the spread of draws and the exact output for a seed. The
 * environment tests replace the process environment with a map, so the machine's own locale has no
 * influence; only the last date check reads the real clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/environment.h"
#include "engine/random.h"

namespace kelso {
namespace {

TEST(SeededRandom, IntegerRangesCoverExactlyTheirValues) {
  struct Case {
    int a, b;    // the bounds as the game passes them
    int lo, hi;  // the values they give, both included
  };
  // The first bound is included and the second is not, whichever is larger: 12, 35 gives 12 to 34,
  // while 5, 4 gives only 5.
  const std::vector<Case> cases = {
      {-10, 10, -10, 9}, {12, 35, 12, 34},     {1, 5, 1, 4},
      {0, 1, 0, 0},      {-10, -35, -34, -10},  // reversed: from the second bound + 1 to the first
      {5, 4, 5, 5},      {1, -1, 0, 1},
  };
  SeededRandom rng(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    std::map<int, int> seen;
    // The widest case has 25 values, so each is expected about 160 times in 4000 draws and a
    // missing one points to the range, not to chance.
    for (int i = 0; i < 4000; ++i) ++seen[rng.range(c.a, c.b)];
    EXPECT_EQ(seen.begin()->first, c.lo);
    EXPECT_EQ(seen.rbegin()->first, c.hi);
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1));  // every value in between too
  }
  for (int i = 0; i < 1000; ++i) {
    // The width of this range, 4294967295, does not fit an int, so computing it in int would
    // overflow.
    int v = rng.range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST(SeededRandom, IntegerDrawsAreEvenlySpread) {
  SeededRandom rng(99);
  std::map<int, int> counts;
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[rng.range(1, 5)];
  // The four values 1 to 4 should come 15000 times each, give or take 1500. If one never came, the
  // others would average 20000 and fail.
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, draws / 4, draws / 40) << value;
}

TEST(SeededRandom, EqualBoundsGiveTheBoundWithoutDrawing) {
  SeededRandom a(3), b(3);
  EXPECT_EQ(a.range(7, 7), 7);
  EXPECT_EQ(a.rangeF(2.5f, 2.5f), 2.5f);
  // Both generators share a seed, so a word consumed by either call above would put a one step
  // ahead of b.
  EXPECT_EQ(a.next(), b.next());
}

TEST(SeededRandom, FloatRangesIncludeBothEnds) {
  EXPECT_EQ(floatFromBits(0, -1.5f, 3.0f), -1.5f);
  EXPECT_EQ(floatFromBits(~std::uint64_t{0}, -1.5f, 3.0f), 3.0f);
  // 2^63 is half of the 64-bit range, so it lands in the middle of 0 to 2.
  EXPECT_FLOAT_EQ(floatFromBits(std::uint64_t{1} << 63, 0.0f, 2.0f), 1.0f);

  SeededRandom rng(11);
  // Both start outside the interval on the far side, so the first draw replaces them.
  float lowest = 10, highest = -10;
  for (int i = 0; i < 5000; ++i) {
    float v = rng.rangeF(4.5f, 6.3f);
    float r = rng.rangeF(6.3f, 4.5f);  // reversed: the same interval
    for (float x : {v, r}) {
      ASSERT_GE(x, 4.5f);
      ASSERT_LE(x, 6.3f);
      lowest = std::min(lowest, x);
      highest = std::max(highest, x);
    }
  }
  EXPECT_LT(lowest, 4.6f);
  EXPECT_GT(highest, 6.2f);
}

TEST(SeededRandom, SameSeedSameDrawsOnEveryBuild) {
  SeededRandom a(2024), b(2024), other(2025);
  std::vector<int> first, second, third;
  for (int i = 0; i < 50; ++i) {
    first.push_back(a.range(0, 1000));
    second.push_back(b.range(0, 1000));
    third.push_back(other.range(0, 1000));
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, third);
  // xoshiro256** seeded by splitmix64 is our own code, not a library's: recorded replays
  // depend on these exact words.
  SeededRandom pinned(0);
  EXPECT_EQ(pinned.next(), 0x99ec5f36cb75f2b4ULL);
}

// The lookup keeps the map, so returned pointers hold only while that lookup lives. An empty
// variable comes back as "", not null, which lets the cases tell empty from absent.
EnvLookup fakeEnv(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

TEST(Environment, SystemLanguageFollowsTheLocaleThatDecidesMessages) {
  using L = Language;
  // LC_ALL decides before LC_MESSAGES, and that before LANG. A set LC_ALL of "C" therefore gives
  // English even when LANG is Japanese.
  const std::vector<std::pair<std::map<std::string, std::string>, L>> cases = {
      {{}, L::English},
      {{{"LANG", "ja_JP.UTF-8"}}, L::Japanese},
      {{{"LANG", "en_US.UTF-8"}}, L::English},
      {{{"LC_MESSAGES", "ja_JP"}, {"LANG", "en_US"}}, L::Japanese},
      {{{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, L::English},
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US"}}, L::Japanese},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja"}}, L::Japanese},  // empty means unset
  };
  for (const auto& [env, expected] : cases) EXPECT_EQ(systemLanguage(fakeEnv(env)), expected);
}

TEST(Environment, ParsesLanguageAndDateArguments) {
  EXPECT_EQ(parseLanguage("ja"), Language::Japanese);
  EXPECT_EQ(parseLanguage("en"), Language::English);
  for (const char* bad : {"", "JA", "jp", "english", "ja "}) EXPECT_EQ(parseLanguage(bad), std::nullopt) << bad;

  // No year is given, so 02-29 is accepted. "-1-01" has the right length and its dash in the right
  // place, so only a check for digits refuses it.
  const std::vector<std::pair<const char*, std::optional<std::pair<int, int>>>> dates = {
      {"01-01", std::pair{1, 1}}, {"12-31", std::pair{12, 31}}, {"02-29", std::pair{2, 29}}, {"04-30", std::pair{4, 30}},
      {"02-30", std::nullopt},    {"04-31", std::nullopt},      {"13-01", std::nullopt},     {"00-10", std::nullopt},
      {"01-00", std::nullopt},    {"1-01", std::nullopt},       {"01/01", std::nullopt},     {"0a-01", std::nullopt},
      {"01-011", std::nullopt},   {"", std::nullopt},           {"-1-01", std::nullopt},
  };
  for (const auto& [text, expected] : dates) {
    auto got = parseDate(text);
    // ASSERT stops the test on a mismatch, so expected is never dereferenced while empty.
    ASSERT_EQ(got.has_value(), expected.has_value()) << text;
    if (got) {
      EXPECT_EQ(std::pair(got->month, got->day), *expected) << text;
    }
  }

  LocalDate today = localToday();
  char text[8];
  // Zero padding is needed because parseDate refuses "1-01"; 5 March becomes "03-05".
  std::snprintf(text, sizeof text, "%02d-%02d", today.month, today.day);
  EXPECT_TRUE(parseDate(text).has_value()) << text;  // a real calendar day, month counted from 1
}

}  // namespace
}  // namespace kelso
