/*
 * Hands argument lists to the headless parser and the window parser, and checks the fields they
 * fill in or the message they fail with. A bad list makes a parser throw OptionError, which
 * errorOf turns into text, so a row of BadArgs is checked by searching that text for a fragment.
 * One table runs each row through both parsers and wants identical messages; the other carries a
 * flag that picks the parser.
 */
#include "app/headless/options.h"

#include <gtest/gtest.h>

#include "app/window/window_options.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kelso::headless {
namespace {

using Args = std::vector<std::string>;

// The seed is 2^64 - 1, the largest an unsigned 64-bit number holds, so going through a signed or
// floating type would lose it. The date has no year, so 02-29 has to be accepted.
TEST(Options, ReadsEveryOption) {
  Options o =
      parseOptions({"--headless", "--scene",  "Title",   "--seconds", "2.5",    "--script", "s.script", "--seed",  "18446744073709551615",
                    "--prefs",    "/tmp/p",   "--lang",  "ja",        "--date", "02-29",    "--state",  "st.json", "--dump",
                    "d.json",     "--record", "r.script"});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "Title");
  ASSERT_TRUE(o.seconds);
  EXPECT_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.scriptPath, "s.script");
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.prefsDir, "/tmp/p");
  ASSERT_TRUE(o.language);
  EXPECT_EQ(*o.language, Language::Japanese);
  ASSERT_TRUE(o.date);
  EXPECT_EQ(o.date->month, 2);
  EXPECT_EQ(o.date->day, 29);
  EXPECT_EQ(o.statePath, "st.json");
  EXPECT_EQ(o.dumpPath, "d.json");
  EXPECT_EQ(o.recordPath, "r.script");
}

TEST(Options, DefaultsAndTheEqualsForm) {
  Options o = parseOptions({"--scene=MainField1", "--headless", "--seed=7", "--lang=en"});
  EXPECT_EQ(o.scene, "MainField1");
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(*o.language, Language::English);
  EXPECT_FALSE(o.seconds);
  EXPECT_FALSE(o.date);
  EXPECT_TRUE(o.scriptPath.empty());
  EXPECT_TRUE(o.dumpPath.empty());

  // Without --headless no scene is needed: the front end has its own start.
  Options plain = parseOptions({});
  EXPECT_FALSE(plain.headless);
  EXPECT_EQ(plain.seed, 1u);
}

struct BadArgs {
  Args args;
  std::string message;  // a part of the message that names what is wrong
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadArgs; without it a failing row would be printed as raw bytes.
void PrintTo(const BadArgs& c, std::ostream* os) {
  *os << c.message;
}

// Returns a marker that no row looks for when nothing is thrown, so a list that is wrongly
// accepted fails the search for its message. Other exceptions pass through.
std::string errorOf(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const OptionError& e) {
    return e.what();
  }
  return "(accepted)";
}

const Args kRun = {"--headless", "--scene", "Title"};
// Puts the arguments a headless run requires in front, so that parsing fails on the extra ones and
// not on a missing scene.
Args with(Args extra) {
  Args a = kRun;
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

// The options of every run mean the same and fail the same in a headless run and in the window.
class OptionErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(OptionErrors, AreTheSameHeadlessAndInTheWindow) {
  const BadArgs& c = GetParam();
  const std::string headless = errorOf([&] { parseOptions(with(c.args)); });
  // The comparison below is not enough alone: if both parsers accepted the list, both texts would
  // be the same marker and it would pass.
  EXPECT_NE(headless.find(c.message), std::string::npos) << headless;
  EXPECT_EQ(errorOf([&] { window::parseCommandLine(c.args); }), headless);
}

// Some rows sit just past a limit: 18446744073709551616 is 2^64, one more than the seed can hold,
// and 02-30 is one day past the longest February. --lang is repeated once in each spelling, to
// show that both count as the same option.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionErrors,
    ::testing::Values(

        BadArgs{{"--seconds", "abc"}, "--seconds: bad value \"abc\""}, BadArgs{{"--seconds", "-1"}, "--seconds: bad value \"-1\""},
        BadArgs{{"--seconds", "inf"}, "--seconds: bad value \"inf\""}, BadArgs{{"--seconds", "2s"}, "--seconds: bad value \"2s\""},
        BadArgs{{"--seconds", "2000000"}, "--seconds: bad value \"2000000\""}, BadArgs{{"--seed", "-3"}, "--seed: bad value \"-3\""},
        BadArgs{{"--seed", "1.5"}, "--seed: bad value \"1.5\""}, BadArgs{{"--seed", "18446744073709551616"}, "--seed: bad value"},
        BadArgs{{"--lang", "fr"}, "--lang: bad value \"fr\""}, BadArgs{{"--date", "13-01"}, "--date: bad value \"13-01\""},
        BadArgs{{"--date", "02-30"}, "--date: bad value \"02-30\""}, BadArgs{{"--date", "4-1"}, "--date: bad value"},
        BadArgs{{"--frobnicate"}, "unknown option --frobnicate"}, BadArgs{{"-x"}, "unknown option -x"},
        BadArgs{{"stray"}, "unexpected argument \"stray\""}, BadArgs{{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        BadArgs{{"--lang=en", "--lang", "ja"}, "--lang is given twice"}, BadArgs{{"--help=yes"}, "--help takes no value"},
        BadArgs{{"--script="}, "--script: bad value \"\""}, BadArgs{{"--record", ""}, "--record: bad value \"\""},
        BadArgs{{"--dump"}, "--dump needs a value FILE"}));

// What only a headless run asks for, and the window's own options, which a headless run refuses.
class OwnOptionErrors : public ::testing::TestWithParam<std::pair<BadArgs, bool>> {};

TEST_P(OwnOptionErrors, NameWhatIsWrong) {
  // The bool named window does not hide the namespace: a variable is ignored when a name before ::
  // is looked up, so window::parseCommandLine still resolves.
  const auto& [c, window] = GetParam();
  const std::string message = window ? errorOf([&] { window::parseCommandLine(c.args); }) : errorOf([&] { parseOptions(c.args); });
  EXPECT_NE(message.find(c.message), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, OwnOptionErrors,
    ::testing::Values(std::pair{BadArgs{{"--headless"}, "--scene NAME is required"}, false},
                      std::pair{BadArgs{{"--headless", "--scene"}, "--scene needs a value"}, false},
                      std::pair{BadArgs{{"--scene", "--seconds", "3"}, "--scene needs a value"}, true},
                      std::pair{BadArgs{{"--headless=yes", "--scene", "Title"}, "--headless takes no value"}, false},
                      std::pair{BadArgs{with({"--size", "800x600"}), "unknown option --size"}, false},
                      std::pair{BadArgs{with({"--size", "800x600"}), "option --size is for the window, not --headless"}, true},
                      std::pair{BadArgs{with({"--fullscreen"}), "option --fullscreen is for the window, not --headless"}, true},
                      std::pair{BadArgs{{"--size", "10x10"}, "--size: bad value \"10x10\": expected WxH, 64 to 8192 each"}, true},
                      std::pair{BadArgs{{"--size", "800x600", "--size=640x480"}, "--size is given twice"}, true},
                      std::pair{BadArgs{{"--fullscreen=yes"}, "--fullscreen takes no value"}, true},
                      std::pair{BadArgs{{"--screenshot"}, "--screenshot needs a value FILE"}, true},
                      std::pair{BadArgs{{"--click", "10,10"}, "--click: bad value \"10,10\": expected X,Y@T"}, true},
                      std::pair{BadArgs{{"--click", "1,2@0.5;"}, "--click: bad value \"\""}, true}));

TEST(WindowOptions, ReadTheirOwnAndTheCommonOnes) {
  window::WindowArgs w =
      window::parseCommandLine({"--size", "800x600", "--fullscreen", "--click", "1,2@0.5;30,40@1.25", "--screenshot=s.png", "--seed", "9"});
  EXPECT_EQ(w.width, 800);
  EXPECT_EQ(w.height, 600);
  EXPECT_TRUE(w.fullscreen);
  // The list is split at the semicolon, giving 1,2 at 0.5 and 30,40 at 1.25. The count is asserted
  // because the lines below index it.
  ASSERT_EQ(w.clicks.size(), 2u);
  EXPECT_EQ(w.clicks[1].x, 30);
  EXPECT_EQ(w.clicks[1].y, 40);
  EXPECT_EQ(w.clicks[1].time, 1.25);
  EXPECT_EQ(w.screenshotPath, "s.png");
  EXPECT_EQ(w.run.seed, 9u);
  EXPECT_EQ(w.run.scene, "Title");  // the window starts on the title unless told
  EXPECT_FALSE(w.run.headless);
  // Every option is listed in the usage text.
  const std::string text = window::usage();
  for (const char* name : {"--size WxH", "--fullscreen", "--screenshot FILE", "--record FILE", "--seed N", "--headless"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace kelso::headless
