#include "app/headless/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelso::headless {
namespace {

using Args = std::vector<std::string>;

TEST(Options, ReadsEveryOption) {
  Options o = parseOptions({"--headless", "--scene", "Title", "--seconds", "2.5", "--script", "s.script", "--seed", "18446744073709551615",
                            "--prefs", "/tmp/p", "--lang", "ja", "--date", "02-29", "--state", "st.json", "--dump", "d.json"});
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

void PrintTo(const BadArgs& c, std::ostream* os) {
  *os << c.message;
}

class OptionErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(OptionErrors, NameWhatIsWrong) {
  const BadArgs& c = GetParam();
  try {
    parseOptions(c.args);
    FAIL() << "accepted";
  } catch (const OptionError& e) {
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
  }
}

const Args kRun = {"--headless", "--scene", "Title"};
Args with(Args extra) {
  Args a = kRun;
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionErrors,
    ::testing::Values(
        BadArgs{{"--headless"}, "--scene NAME is required"}, BadArgs{{"--headless", "--scene"}, "--scene needs a value"},
        BadArgs{{"--headless", "--scene", "--seconds", "3"}, "--scene needs a value"},
        BadArgs{with({"--seconds", "abc"}), "--seconds: bad value \"abc\""},
        BadArgs{with({"--seconds", "-1"}), "--seconds: bad value \"-1\""},
        BadArgs{with({"--seconds", "inf"}), "--seconds: bad value \"inf\""},
        BadArgs{with({"--seconds", "2s"}), "--seconds: bad value \"2s\""},
        BadArgs{with({"--seconds", "2000000"}), "--seconds: bad value \"2000000\""},
        BadArgs{with({"--seed", "-3"}), "--seed: bad value \"-3\""}, BadArgs{with({"--seed", "1.5"}), "--seed: bad value \"1.5\""},
        BadArgs{with({"--seed", "18446744073709551616"}), "--seed: bad value"}, BadArgs{with({"--lang", "fr"}), "--lang: bad value \"fr\""},
        BadArgs{with({"--date", "13-01"}), "--date: bad value \"13-01\""},
        BadArgs{with({"--date", "02-30"}), "--date: bad value \"02-30\""}, BadArgs{with({"--date", "4-1"}), "--date: bad value"},
        BadArgs{with({"--frobnicate"}), "unknown option --frobnicate"}, BadArgs{with({"-x"}), "unknown option -x"},
        BadArgs{with({"stray"}), "unexpected argument \"stray\""}, BadArgs{with({"--seed", "1", "--seed", "2"}), "--seed is given twice"},
        BadArgs{{"--headless=yes", "--scene", "Title"}, "--headless takes no value"},
        BadArgs{with({"--script="}), "--script: bad value \"\""}, BadArgs{with({"--dump"}), "--dump needs a value FILE"}));

}  // namespace
}  // namespace kelso::headless
